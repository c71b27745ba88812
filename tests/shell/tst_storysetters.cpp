#include "support/fakes.h"
#include "glossary/glosstables.h"
#include "stories/movies.h"
#include "app/parolino.h"
#include "shell/parolinohomecomponent.h"
#include "glossary/plutils.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

namespace {

constexpr int UNCHANGED = -1;

struct SetterCase {
    const char *name;
    void (ParolinoHomeComponent::*setter)();
    StoryScriptPtr (*script)();
    int language;
    int story;
    int hasImages;
    int addZeroes;
    int usesLatin;
    QString audio;
    QString image;
    GlossMapPtr (*gloss)();
    const char *title; // the one French title shown, if any
    const char *state;
    QStringList tweened;
};

template <typename Table>
GlossMapPtr glossOf()
{
    return Table().getTXTKey();
}

const QList<SetterCase> &cases()
{
    static const QList<SetterCase> list = {
        {"setSnipe", &ParolinoHomeComponent::setSnipe, &FrenchMovies::getSnipe, Parolino::FRENCH,
         Parolino::THE_SNIPE, UNCHANGED, 1, UNCHANGED, FrenchMovies::AUDIO_SNIPE, FrenchMovies::IMAGE_SNIPE,
         &glossOf<FrenchGlossKey>, "snipeText", "", {"snipeText"}},
        {"setNorman", &ParolinoHomeComponent::setNorman, &FrenchMovies::getANorman, Parolino::FRENCH,
         Parolino::A_NORMAN, UNCHANGED, 1, UNCHANGED, FrenchMovies::AUDIO_A_NORMAN, FrenchMovies::IMAGE_A_NORMAN,
         &glossOf<FrenchGlossKey>, "normanText", "", {"normanText"}},
        {"setAtSea", &ParolinoHomeComponent::setAtSea, &FrenchMovies::getAtSea, Parolino::FRENCH, Parolino::AT_SEA,
         UNCHANGED, 1, UNCHANGED, FrenchMovies::AUDIO_AT_SEA, FrenchMovies::IMAGE_AT_SEA, &glossOf<FrenchGlossKey>,
         "atSeaText", "", {"atSeaText"}},
        {"setMinute", &ParolinoHomeComponent::setMinute, &FrenchMovies::getMinute, Parolino::FRENCH,
         Parolino::MINUTE, UNCHANGED, 1, UNCHANGED, FrenchMovies::AUDIO_MINUTE, FrenchMovies::IMAGE_MINUTE,
         &glossOf<FrenchGlossKey>, "minuteText", "", {"minuteText"}},
        {"setWalterSchnaffs", &ParolinoHomeComponent::setWalterSchnaffs, &FrenchMovies::getWalterSchnaffs,
         Parolino::FRENCH, Parolino::WALTER_SCHNAFFS, UNCHANGED, 1, UNCHANGED, FrenchMovies::AUDIO_WALTER_SCHNAFFS,
         FrenchMovies::IMAGE_WALTER_SCHNAFFS, &glossOf<FrenchGlossKey>, "walterSchnaffsText", "",
         {"walterSchnaffsText"}},
        {"setDQ", &ParolinoHomeComponent::setDQ, &SpanishMovies::getDQ1_BASIC, Parolino::SPANISH, UNCHANGED, 1,
         UNCHANGED, UNCHANGED, SpanishMovies::DQ_AUDIO, SpanishMovies::DQ_IMAGE, &glossOf<SpanishGlossKey>, nullptr,
         "DQ", {"dqText", "freeLimitedLeft"}},
        {"setPercy", &ParolinoHomeComponent::setPercy, &SpanishMovies::getPercyJackson, Parolino::SPANISH,
         UNCHANGED, UNCHANGED, UNCHANGED, UNCHANGED, SpanishMovies::PERCY_AUDIO, SpanishMovies::PERCY_IMAGE,
         &glossOf<SpanishGlossKey>, nullptr, "Percy", {}},
        {"setAmelie", &ParolinoHomeComponent::setAmelie, &FrenchMovies::getAmelie, Parolino::FRENCH, UNCHANGED,
         UNCHANGED, UNCHANGED, UNCHANGED, FrenchMovies::AUDIO_AMELIE, FrenchMovies::IMAGE_AMELIE,
         &glossOf<FrenchGlossKey>, nullptr, "Amelie", {"freeLimitedLeft"}},
        {"setEmptyDrum", &ParolinoHomeComponent::setEmptyDrum, &RussianMovies::getEmptyDrum, Parolino::RUSSIAN,
         UNCHANGED, UNCHANGED, UNCHANGED, 0, RussianMovies::AUDIO_EMPTY_DRUM, RussianMovies::IMAGE_EMPTY_DRUM,
         &glossOf<RussianGlossKey>, nullptr, "", {}},
        {"setRashomon", &ParolinoHomeComponent::setRashomon, &JapaneseMovies::getRashomon, Parolino::JAPANESE,
         UNCHANGED, 0, 1, 0, JapaneseMovies::AUDIO_RASHOMON, JapaneseMovies::IMAGE_RASHOMON,
         &glossOf<JapaneseGlossKey>, nullptr, "", {}},
    };
    return list;
}

} // namespace

// Each story setter writes exactly the fields of its story, and nothing else.
class StorySettersTest : public QObject
{
    Q_OBJECT

private slots:
    void filmSettersLoadTheirScriptAndTable_data();
    void filmSettersLoadTheirScriptAndTable();
    void writesExactlyItsFields_data();
    void writesExactlyItsFields();
    void everyRunBuildsANewScriptAndGlossMap();
    void rashomonLoadsItsScriptAndTable();
};

void StorySettersTest::filmSettersLoadTheirScriptAndTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("threeFields");
    QTest::addColumn<QString>("firstChunk");
    QTest::addColumn<QString>("gloss");
    for (int i = 0; i < cases().size(); ++i) {
        if (cases()[i].setter == &ParolinoHomeComponent::setPercy)
            QTest::newRow("setPercy") << i << 159 << true << QStringLiteral("Despierta!") << "wakeup";
        if (cases()[i].setter == &ParolinoHomeComponent::setAmelie)
            QTest::newRow("setAmelie") << i << 20 << false << "pigeons" << "pigeons";
    }
}

// The real script, through the getter's own form, and the real table.
void StorySettersTest::filmSettersLoadTheirScriptAndTable()
{
    QFETCH(int, index);
    QFETCH(int, lines);
    QFETCH(bool, threeFields);
    QFETCH(QString, firstChunk);
    QFETCH(QString, gloss);
    TestPlatform platform;
    Parolino app(platform.platform());
    ParolinoHomeComponent home;
    home.context = &app;
    (home.*cases()[index].setter)();
    QCOMPARE(app.movieData->size(), lines);
    for (const MovieLine &line : *app.movieData) {
        QCOMPARE(line.hasOverrideField, !threeFields);
        QVERIFY(!line.imageOverride);
        QVERIFY(!line.targetText.contains(QLatin1String("||")));
    }
    QVERIFY(std::any_of(app.movieData->begin(), app.movieData->end(),
                        [&](const MovieLine &line) { return line.targetText.contains(firstChunk); }));
    QCOMPARE(PLUtils::txtGloss->value(PLUtils::stripToWord(firstChunk).toLower()), gloss);
    PLUtils::txtGloss.reset();
}

void StorySettersTest::writesExactlyItsFields_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("preset");
    for (int i = 0; i < cases().size(); ++i) {
        QTest::addRow("%s, flags preset false", cases()[i].name) << i << false;
        QTest::addRow("%s, flags preset true", cases()[i].name) << i << true;
    }
}

void StorySettersTest::writesExactlyItsFields()
{
    QFETCH(int, index);
    QFETCH(bool, preset);
    const SetterCase &c = cases()[index];

    TestPlatform platform;
    Parolino app(platform.platform());
    ParolinoHomeComponent home;
    home.context = &app;
    // Plain items stand in for the drawings.
    QList<QQuickItem *> items;
    const char *names[] = {"dqText", "snipeText", "normanText", "atSeaText", "minuteText", "rashamonText",
                           "walterSchnaffsText", "freeLimitedLeft"};
    QQuickItem **fields[] = {&home.dqText, &home.snipeText, &home.normanText, &home.atSeaText, &home.minuteText,
                             &home.rashamonText, &home.walterSchnaffsText, &home.freeLimitedLeft};
    for (int i = 0; i < 8; ++i) {
        auto *item = new QQuickItem(&home);
        item->setObjectName(QLatin1String(names[i]));
        *fields[i] = item;
        items.append(item);
    }

    const auto sentinelScript = std::make_shared<const StoryScript>();
    const auto sentinelGloss = std::make_shared<const GlossMap>();
    const auto sentinelPictures = std::make_shared<const GlossMap>();
    app.selectedLanguage = 99;
    app.selectedStory = 99;
    app.toLoadAfterPlayerSelection = Parolino::QUICKMATCH;
    app.movieData = sentinelScript;
    app.hasAudio = false;
    app.hasImages = preset;
    app.addZeroesToAudio = preset;
    app.usesLatinAlphabet = preset;
    PLUtils::txtGloss = sentinelGloss;
    PLUtils::imgGloss = sentinelPictures;
    QSignalSpy loaded(&home, &ParolinoHomeComponent::storyLoaded);

    (home.*c.setter)();

    auto expected = [preset](int written) { return written == UNCHANGED ? preset : bool(written); };
    QCOMPARE(app.selectedLanguage, c.language);
    QCOMPARE(app.selectedStory, c.story == UNCHANGED ? 99 : c.story);
    QCOMPARE(app.toLoadAfterPlayerSelection, Parolino::QUICKMATCH);
    QVERIFY(app.hasAudio);
    QCOMPARE(app.hasImages, expected(c.hasImages));
    QCOMPARE(app.addZeroesToAudio, expected(c.addZeroes));
    QCOMPARE(app.usesLatinAlphabet, expected(c.usesLatin));
    QCOMPARE(app.audioURLBase, c.audio);
    QCOMPARE(app.imageURLBase, c.image);
    QVERIFY(app.movieData && app.movieData != sentinelScript);
    QCOMPARE(*app.movieData, *c.script());
    QVERIFY(PLUtils::txtGloss && PLUtils::txtGloss != sentinelGloss);
    QCOMPARE(*PLUtils::txtGloss, *c.gloss());
    QCOMPARE(PLUtils::imgGloss, sentinelPictures);
    QCOMPARE(home.state(), QLatin1String(c.state));

    for (QQuickItem *item : items) {
        const QString name = item->objectName();
        const bool french = name == QLatin1String("snipeText") || name == QLatin1String("normanText") ||
                            name == QLatin1String("atSeaText") || name == QLatin1String("minuteText") ||
                            name == QLatin1String("walterSchnaffsText");
        const bool shown = c.title && french ? name == QLatin1String(c.title) : true;
        QVERIFY2(item->isVisible() == shown, qPrintable(name));
        const bool tweened = c.tweened.contains(name);
        QVERIFY2(item->property("shadowed").toBool() == tweened, qPrintable(name));
        if (tweened)
            QCOMPARE(item->property("shadowDuration").toInt(), 3000);
    }
    QCOMPARE(loaded.count(), c.title ? 1 : 0);
    if (c.title)
        QCOMPARE(loaded.first().first().toInt(), c.story);
    PLUtils::txtGloss.reset();
    PLUtils::imgGloss.reset();
}

void StorySettersTest::everyRunBuildsANewScriptAndGlossMap()
{
    TestPlatform platform;
    Parolino app(platform.platform());
    ParolinoHomeComponent home;
    home.context = &app;
    home.setSnipe();
    const StoryScriptPtr script = app.movieData;
    const GlossMapPtr gloss = PLUtils::txtGloss;
    home.setSnipe();
    QVERIFY(app.movieData != script);
    QCOMPARE(*app.movieData, *script);
    QVERIFY(PLUtils::txtGloss != gloss);
    QCOMPARE(*PLUtils::txtGloss, *gloss);
    PLUtils::txtGloss.reset();
}

void StorySettersTest::rashomonLoadsItsScriptAndTable()
{
    TestPlatform platform;
    Parolino app(platform.platform());
    ParolinoHomeComponent home;
    home.context = &app;
    home.setRashomon();
    QCOMPARE(app.movieData->size(), 249);
    QCOMPARE(PLUtils::txtGloss->size(), 1);
    QVERIFY(!app.usesLatinAlphabet);
    QCOMPARE(app.audioURLBase + app.lineNumToStringAndAddZeroesIfNeeded(0) + ".mp3",
             QStringLiteral("./snd/rashomon/001.mp3"));
    QCOMPARE(app.audioURLBase + app.lineNumToStringAndAddZeroesIfNeeded(248) + ".mp3",
             QStringLiteral("./snd/rashomon/249.mp3"));
    PLUtils::txtGloss.reset();
}

QTEST_MAIN(StorySettersTest)
#include "tst_storysetters.moc"
