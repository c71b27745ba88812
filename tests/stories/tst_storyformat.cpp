#include "stories/movies.h"
#include "stories/storyformat.h"

#include <QTest>

using namespace parolino;

class StoryFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesRecords();
    void refusesMalformedRecords_data();
    void refusesMalformedRecords();
    void gettersBuildANewScriptOnEveryCall();
    void missingStoryGivesAnEmptyScript();
};

void StoryFormatTest::parsesRecords()
{
    const QByteArray data = "The <font color='#333399'>old</font> man\tLe vieil homme\t0\t-1\n"
                            "[he said]\t« Bon. »\t1\t\n"
                            "picture\timage\t0\t7\n";
    const ParseResult r = parseStory(data);
    QVERIFY(r.errors.isEmpty());
    QCOMPARE(r.lines.size(), 3);
    QCOMPARE(r.lines[0].nativeText, QStringLiteral("The <font color='#333399'>old</font> man"));
    QCOMPARE(r.lines[0].targetText, QStringLiteral("Le vieil homme"));
    QCOMPARE(r.lines[0].imageOverride, std::optional<int>(-1));
    QVERIFY(r.lines[1].validScene);
    QVERIFY(!r.lines[1].imageOverride);
    QCOMPARE(r.lines[2].at(3).toInt(), 7);
    QCOMPARE(r.lines[1].at(1).toString(), QStringLiteral("« Bon. »"));
    QVERIFY(!r.lines[1].at(3).isValid());
}

void StoryFormatTest::refusesMalformedRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::newRow("three columns") << QByteArray("a\tb\t0\n") << "line 1: expected 4";
    QTest::newRow("five columns") << QByteArray("a\tb\t0\t-1\tx\n") << "line 1: expected 4";
    QTest::newRow("empty native") << QByteArray("ok\tbien\t0\t-1\n\tb\t0\t-1\n") << "line 2: empty text";
    QTest::newRow("bad flag") << QByteArray("a\tb\tno\t-1\n") << "line 1: valid-scene";
    QTest::newRow("bad override") << QByteArray("a\tb\t0\tx1\n") << "line 1: image override";
    QTest::newRow("bad utf-8") << QByteArray("a\t\xff\xfe\t0\t-1\n") << "line 1: not valid UTF-8";
}

void StoryFormatTest::refusesMalformedRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    const ParseResult r = parseStory(data);
    QVERIFY(!r.errors.isEmpty());
    QVERIFY2(r.errors.first().startsWith(error), qPrintable(r.errors.first()));
}

void StoryFormatTest::gettersBuildANewScriptOnEveryCall()
{
    const StoryScriptPtr a = FrenchMovies::getSnipe();
    const StoryScriptPtr b = FrenchMovies::getSnipe();
    QVERIFY(a.get() != b.get());
    QCOMPARE(*a, *b);
}

void StoryFormatTest::missingStoryGivesAnEmptyScript()
{
    QVERIFY(loadScript(QStringLiteral(":/content/stories/none.tsv"))->isEmpty());
}

QTEST_GUILESS_MAIN(StoryFormatTest)
#include "tst_storyformat.moc"
