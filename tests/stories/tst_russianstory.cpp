/*
 * Checks the Russian script of 192 lines on its own and then as the application sees it after the
 * home component's setter has run. The text test rules out stray spaces and mixed alphabets, and
 * the setter test relies on that when it splits targets at spaces and looks up each chunk. The
 * setter fills the static PLUtils::txtGloss, which is shared state and is cleared at the end of
 * that test.
 */
#include "support/fakes.h"
#include "app/parolino.h"
#include "glossary/glosstables.h"
#include "glossary/plutils.h"
#include "shell/parolinohomecomponent.h"
#include "stories/movies.h"

#include <QRegularExpression>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

namespace {

// Also the number of the last audio file, so a change in the script's length has to be matched by
// the literal 192 in audioFileNames().
constexpr int kLines = 192;

bool hasLetterOf(const QString &text, QChar::Script script)
{
    // Only letters are judged, so digits and punctuation never count for or against an alphabet.
    // An empty text gives false.
    for (QChar c : text)
        if (c.isLetter() && c.script() == script)
            return true;
    return false;
}

} // namespace

// The Empty Drum: a Russian script whose every word chunk has a gloss.
class RussianStoryTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndTexts();
    void everyCallBuildsANewScript();
    void setterMakesScriptAndGlossesCurrent();
    void audioFileNames();
};

void RussianStoryTest::recordsAndTexts()
{
    const StoryScriptPtr script = RussianMovies::getEmptyDrum();
    QCOMPARE(script->size(), kLines);
    // Two spaces in a row are forbidden too, because splitting at single spaces would then produce
    // an empty chunk.
    static const QRegularExpression forbidden(QStringLiteral("[\\t\\n\\r\\x{00A0}<>&]|  "));
    for (int i = 0; i < script->size(); ++i) {
        const MovieLine &line = script->at(i);
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        QVERIFY2(!line.validScene && line.imageOverride == -1, qPrintable(where + "flags"));
        for (const QString &text : {line.nativeText, line.targetText}) {
            QVERIFY2(!text.isEmpty(), qPrintable(where + "empty text"));
            QVERIFY2(text.trimmed() == text && !text.contains(forbidden), qPrintable(where + text));
        }
        QVERIFY2(hasLetterOf(line.targetText, QChar::Script_Cyrillic)
                     && !hasLetterOf(line.targetText, QChar::Script_Latin),
                 qPrintable(where + line.targetText));
        QVERIFY2(hasLetterOf(line.nativeText, QChar::Script_Latin)
                     && !hasLetterOf(line.nativeText, QChar::Script_Cyrillic),
                 qPrintable(where + line.nativeText));
    }
}

void RussianStoryTest::everyCallBuildsANewScript()
{
    const StoryScriptPtr first = RussianMovies::getEmptyDrum();
    const StoryScriptPtr second = RussianMovies::getEmptyDrum();
    // Compares the pointers, while the next check compares the contents.
    QVERIFY(first != second);
    QCOMPARE(*first, *second);
}

// After the setter, each chunk finds its gloss through the stripping that the
// flags select, whichever order the lookup lower-cases in.
void RussianStoryTest::setterMakesScriptAndGlossesCurrent()
{
    TestPlatform platform;
    // Locals are destroyed in reverse order, so home, which points to app, goes first and the
    // platform last.
    Parolino app(platform.platform());
    ParolinoHomeComponent home;
    home.context = &app;
    // Set to the opposite of the expected result, so the check below can pass only if the setter
    // clears it.
    app.usesLatinAlphabet = true;
    home.setEmptyDrum();

    QVERIFY(!app.usesLatinAlphabet);
    QCOMPARE(app.selectedLanguage, Parolino::RUSSIAN);
    QCOMPARE(app.movieData->size(), kLines);
    QCOMPARE(PLUtils::txtGloss->size(), 759);
    const GlossMap &gloss = *PLUtils::txtGloss;
    for (int i = 0; i < app.movieData->size(); ++i) {
        const QString target = app.movieData->at(i).targetText;
        // The loop variable is a copy, so replacing the joiner leaves the script as it was.
        for (QString chunk : target.split(QLatin1Char(' '))) {
            chunk.replace(QLatin1Char('_'), QLatin1Char(' '));
            const QString scrambleKey = PLUtils::stripToWordNonLatin(chunk).toLower();
            const QString buttonKey = PLUtils::stripToWordNonLatin(chunk.toLower());
            QCOMPARE(buttonKey, scrambleKey);
            QVERIFY2(gloss.contains(scrambleKey),
                     qPrintable(QStringLiteral("line %1: \"%2\" has no gloss").arg(i + 1).arg(chunk)));
        }
    }
    PLUtils::txtGloss.reset();
}

void RussianStoryTest::audioFileNames()
{
    TestPlatform platform;
    Parolino app(platform.platform());
    app.addZeroesToAudio = true;
    // Line indexes start at 0 and file numbers at 1, padded to three digits: index 0 gives 001 and
    // index 191 gives 192.
    QCOMPARE(RussianMovies::AUDIO_EMPTY_DRUM + app.lineNumToStringAndAddZeroesIfNeeded(0) + ".mp3",
             QStringLiteral("./snd/empty_drum/001.mp3"));
    QCOMPARE(RussianMovies::AUDIO_EMPTY_DRUM + app.lineNumToStringAndAddZeroesIfNeeded(kLines - 1) + ".mp3",
             QStringLiteral("./snd/empty_drum/192.mp3"));
}

QTEST_MAIN(RussianStoryTest)
#include "tst_russianstory.moc"
