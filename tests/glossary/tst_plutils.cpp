#include "support/fakes.h"
#include "core/gameerror.h"
#include "glossary/plutils.h"

#include <QTest>

using namespace parolino;
using namespace parolino::test;

// Holds a "text" and a "source", as the output path's controls do.
class Control : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString source MEMBER source)
public:
    QString text;
    QString source;
};

class PLUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stripToWord_data();
    void stripToWord();
    void stripToWordNonLatin_data();
    void stripToWordNonLatin();
    void lowerCaseOrderMattersOnlyForCapitalEDiaeresis();
    void shuffleOfFewElements();
    void shuffleOrderProbabilities();
    void shuffleFirstPickOfFour();
    void drawLine_data();
    void drawLine();
    void splitLine_data();
    void splitLine();
    void glossLinesAndLinks();
    void glossWordsNeedsAnOutput();
    void pictureGlossPicksAmongCandidates();

private:
    TestPlatform m_platform;
};

void PLUtilsTest::init()
{
    PLUtils::random = &m_platform.random;
}

void PLUtilsTest::cleanup()
{
    PLUtils::random = nullptr;
    PLUtils::txtGloss.reset();
    PLUtils::imgGloss.reset();
    PLUtils::output = nullptr;
    PLUtils::imgOut = nullptr;
}

void PLUtilsTest::stripToWord_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("plain") << "Maison," << "Maison";
    QTest::newRow("kept accents and apostrophe") << "l'été" << "l'été";
    QTest::newRow("grave e splits and joins") << "frère" << "frre";
    QTest::newRow("final a-grave") << "voilà" << "voil";
    QTest::newRow("joiner") << "la_mer" << "lamer";
    QTest::newRow("hyphen") << "grand-père" << "grandpre";
    QTest::newRow("digits dropped") << "2e" << "e";
    QTest::newRow("typographic apostrophe dropped") << "l’eau" << "leau";
    QTest::newRow("no-break space dropped") << QString("a\u00A0b") << "ab";
    QTest::newRow("only marks") << "«" << "";
    QTest::newRow("lone a-grave") << "à" << "";
    QTest::newRow("capital E diaeresis kept") << "NOËL" << "NOËL";
    QTest::newRow("small e diaeresis dropped") << "Noël" << "Nol";
}

void PLUtilsTest::stripToWord()
{
    QFETCH(QString, chunk);
    QFETCH(QString, key);
    QCOMPARE(PLUtils::stripToWord(chunk), key);
}

void PLUtilsTest::stripToWordNonLatin_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("ascii marks go") << "a-b'c.d,e!f?g;h:i~j\"k" << "abcdefghijk";
    QTest::newRow("digits and joiner stay") << "12_ab" << "12_ab";
    QTest::newRow("cyrillic stays") << "Привет!" << "Привет";
    QTest::newRow("en dash stays") << "–" << "–";
    QTest::newRow("no-break space stays") << QString("a\u00A0b c") << QString("a\u00A0bc");
    QTest::newRow("slash stays") << "a/b" << "a/b";
}

void PLUtilsTest::stripToWordNonLatin()
{
    QFETCH(QString, chunk);
    QFETCH(QString, key);
    QCOMPARE(PLUtils::stripToWordNonLatin(chunk), key);
}

void PLUtilsTest::lowerCaseOrderMattersOnlyForCapitalEDiaeresis()
{
    QCOMPARE(PLUtils::stripToWord(QStringLiteral("NOËL")).toLower(), QStringLiteral("noël"));
    QCOMPARE(PLUtils::stripToWord(QStringLiteral("NOËL").toLower()), QStringLiteral("nol"));
    QCOMPARE(PLUtils::stripToWord(QStringLiteral("Été")).toLower(), PLUtils::stripToWord(QStringLiteral("Été").toLower()));
}

void PLUtilsTest::shuffleOfFewElements()
{
    QList<int> empty;
    QVERIFY(PLUtils::shuffleArray(empty).isEmpty());
    QVERIFY(empty.isEmpty());
    QList<int> one{7};
    QCOMPARE(PLUtils::shuffleArray(one), QList<int>{7});
    QVERIFY(one.isEmpty());
}

// Enumerates the random draws on a fine grid and counts the orders that come out.
void PLUtilsTest::shuffleOrderProbabilities()
{
    QHash<QString, int> orders;
    const int steps = 40;
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < steps; ++j) {
            m_platform.random.script({(i + 0.5) / steps, (j + 0.5) / steps, 0.0});
            QList<QString> items{"x", "y", "z"};
            orders[PLUtils::shuffleArray(items).join(QString())]++;
            QVERIFY(items.isEmpty());
        }
    const double total = steps * steps;
    const QHash<QString, double> expected = {{"xyz", 0.125}, {"xzy", 0.125}, {"yxz", 0.25},
                                             {"yzx", 0.25},  {"zxy", 0.125}, {"zyx", 0.125}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(orders.value(it.key()) / total, it.value());
}

void PLUtilsTest::shuffleFirstPickOfFour()
{
    QHash<QString, int> first;
    const int steps = 600;
    for (int i = 0; i < steps; ++i) {
        m_platform.random.script({(i + 0.5) / steps, 0.0, 0.0, 0.0});
        QList<QString> items{"a", "b", "c", "d"};
        first[PLUtils::shuffleArray(items).first()]++;
    }
    QCOMPARE(first.value("a"), steps / 6);
    QCOMPARE(first.value("b"), steps / 3);
    QCOMPARE(first.value("c"), steps / 3);
    QCOMPARE(first.value("d"), steps / 6);
}

void PLUtilsTest::drawLine_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("drawsMade");

    // Ten lines; up to three scripted draws, the last repeating.
    QTest::newRow("first draw taken") << QList<double>{0.35} << QList<int>{} << 5 << 3 << 1;
    QTest::newRow("refused draws drawn again")
        << QList<double>{0.35, 0.0, 0.99} << QList<int>{3, 0} << 5 << 9 << 3;
    QTest::newRow("budget spent: lowest accepted")
        << QList<double>{0.0} << QList<int>{0, 1} << 4 << 2 << 4;
    QTest::newRow("no budget: lowest accepted, no draw") << QList<double>{0.5} << QList<int>{0} << 0 << 1 << 0;
    QTest::newRow("nothing accepted: no draw")
        << QList<double>{0.5} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 5 << -1 << 0;
}

void PLUtilsTest::drawLine()
{
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, refused);
    QFETCH(int, budget);
    QFETCH(int, line);
    QFETCH(int, drawsMade);

    while (draws.size() < 3)
        draws.append(draws.last());
    m_platform.random.script({draws[0], draws[1], draws[2]});
    m_platform.random.draws = 0;
    int left = budget;
    QCOMPARE(PLUtils::drawLine(10, [&](int l) { return !refused.contains(l); }, left), line);
    QCOMPARE(m_platform.random.draws, drawsMade);
    QCOMPARE(left, budget - drawsMade);
}

void PLUtilsTest::splitLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("full stop leaves an empty last piece") << "Le chat dort." << QStringList{"Le", "chat", "dort", ""};
    QTest::newRow("two apostrophes divide a word") << "ab''cd" << QStringList{"ab", "cd"};
    QTest::newRow("run of four spaces becomes two") << "a -- b" << QStringList{"a", "", "b"};
    QTest::newRow("run of five spaces becomes three") << "a  -  b" << QStringList{"a", "", "", "b"};
}

void PLUtilsTest::splitLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QCOMPARE(PLUtils::splitLine(line), words);
}

void PLUtilsTest::glossLinesAndLinks()
{
    PLUtils::txtGloss = std::make_shared<const GlossMap>(
        GlossMap{{"chat", "cat"}, {"chats", "$chat"}, {"l'eau", "the&#39;water"}});
    Control output;
    PLUtils::output = &output;
    PLUtils::glossWordsFromArray({"Chat", "chien", "chats", "chat", "l'eau"});
    QCOMPARE(output.text, QStringLiteral("Chat = cat\nchat = cat\nchat = cat\nl'eau = the'water\n"));
    PLUtils::glossWordsFromArray({"rien"});
    QCOMPARE(output.text, QString());
}

void PLUtilsTest::glossWordsNeedsAnOutput()
{
    Control area;
    area.text = QStringLiteral("chat");
    QVERIFY_THROWS_EXCEPTION(GameError, PLUtils::glossWords(&area));
}

void PLUtilsTest::pictureGlossPicksAmongCandidates()
{
    PLUtils::txtGloss = std::make_shared<const GlossMap>(GlossMap{{"chat", "Cat"}, {"chien", "dog"}});
    Control picture;
    PLUtils::imgOut = &picture;
    PLUtils::imgGloss = std::make_shared<const GlossMap>();
    PLUtils::setImageGloss({"chat", "chien"});
    QCOMPARE(picture.source, QString()); // empty picture map: nothing changes
    PLUtils::imgGloss = std::make_shared<const GlossMap>(GlossMap{{"cat", ""}, {"dog", "Hound"}});
    m_platform.random.script({0.75});
    PLUtils::setImageGloss({"chat", "chien"});
    QCOMPARE(picture.source, QStringLiteral("./gloss/hound.jpg"));
    m_platform.random.script({0.2});
    PLUtils::setImageGlossFromWord(QStringLiteral("chat"));
    QCOMPARE(picture.source, QStringLiteral("./gloss/cat.jpg"));
}

QTEST_GUILESS_MAIN(PLUtilsTest)
#include "tst_plutils.moc"
