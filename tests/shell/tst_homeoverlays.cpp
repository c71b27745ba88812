#include "shell/aboutmenu.h"
#include "shell/instructionsmenu.h"
#include "shell/shellharness.h"

#include <QQuickItem>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

namespace {

// The help texts as the player reads them.
const QString kHelp[] = {
    QStringLiteral(
        "In scrambled mode, you are given a segment of the story in your native language at the top, as well "
        "as all the pieces needed to create a phrase or sentence with the same meaning in the target "
        "language at the bottom. Simply touch the buttons in the correct order to create the phrase. In "
        "multiplayer mode (touchscreens only), two sets of buttons are given, one for each player. If an "
        "incorrect selection is made, a player's inputs are temporarily frozen, giving the other player a "
        "chance to progress."),
    QStringLiteral(
        "A passive mode designed to let novice users familiarize themselves with the story before trying "
        "other modes, Reference mode simply plays back the story in both languages. Simply listen for the "
        "line in the first language and see if you can think of the translation before it appears."),
    QStringLiteral(
        "An phrase in English appears at the top, simply touch the translation when it appears. In "
        "multiplayer mode, selectors appear on the left and right of the sentence for each player. Touch "
        "your selector when the correct translation appears before your opponent does."),
    QStringLiteral(
        "Your goal in this mode is to select the sentence that would logically follow the given sentence at "
        "the top. If you are unsure, two hint buttons are available at the right. The first allows you to "
        "receive a translation of the given sentence. The second gives you the line that follows the correct "
        "answer. Thus, with the second hint, you simply need to select the line that would logically appear "
        "inbetween the given two lines."),
};
const char *kPages[] = {"scrambledBackground", "referenceBackground", "quickmatchBackground", "guessBackground"};

QStringList visiblePages(const InstructionsMenu *menu)
{
    QStringList list;
    for (QQuickItem *page : {menu->scrambledBackground, menu->referenceBackground, menu->quickmatchBackground,
                             menu->guessBackground})
        if (page->isVisible())
            list.append(page->objectName());
    return list;
}

} // namespace

// The instructions and about overlays over the real home screen.
class HomeOverlaysTest : public QObject
{
    Q_OBJECT

private slots:
    void instructionsTurnInACycle_data();
    void instructionsTurnInACycle();
    void instructionsCloseFromAnyPage_data();
    void instructionsCloseFromAnyPage();
    void aboutShowsTheEditionPage_data();
    void aboutShowsTheEditionPage();
    void aboutWithoutAnEditionIsReported_data();
    void aboutWithoutAnEditionIsReported();
    void aboutLinksOpenInTheBrowser();
    void aboutCloses_data();
    void aboutCloses();
};

void HomeOverlaysTest::instructionsTurnInACycle_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("next-mode icon") << "nextModeIcon";
    QTest::newRow("tap on the text") << "pageTurnArea";
}

void HomeOverlaysTest::instructionsTurnInACycle()
{
    QFETCH(QString, control);
    ShellFixture f;
    GameFixture::press(f.home()->instructions);
    auto *menu = f.overlay<InstructionsMenu>();
    QVERIFY(menu);
    QQuickItem *turn = GameFixture::find(menu, control);
    QVERIFY(turn);
    for (int press = 0; press <= 4; ++press) {
        const int page = press % 4;
        QCOMPARE(visiblePages(menu), QStringList{QLatin1String(kPages[page])});
        QCOMPARE(menu->textArea->property("text").toString(), kHelp[page]);
        GameFixture::tap(turn);
    }
    // A new opening starts on the first page again.
    GameFixture::press(GameFixture::find(menu, QStringLiteral("mainMenuIcon")));
    GameFixture::press(f.home()->instructions);
    QCOMPARE(visiblePages(f.overlay<InstructionsMenu>()), QStringList{QLatin1String(kPages[0])});
}

void HomeOverlaysTest::instructionsCloseFromAnyPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("close");
    QTest::newRow("first page, main-menu icon") << 0 << "mainMenuIcon";
    QTest::newRow("last page, main-menu icon") << 3 << "mainMenuIcon";
    QTest::newRow("second page, outside the card") << 1 << "outside";
    QTest::newRow("third page, page margin") << 2 << "margin";
}

void HomeOverlaysTest::instructionsCloseFromAnyPage()
{
    QFETCH(int, page);
    QFETCH(QString, close);
    ShellFixture f;
    ParolinoHomeComponent *home = f.home();
    const StoryScriptPtr script = f.game->movieData;
    GameFixture::press(home->instructions);
    auto *menu = f.overlay<InstructionsMenu>();
    QVERIFY(menu);
    for (int i = 0; i < page; ++i)
        GameFixture::tap(GameFixture::find(menu, QStringLiteral("nextModeIcon")));
    QCOMPARE(visiblePages(menu), QStringList{QLatin1String(kPages[page])});
    // A point of the page, in its own units of 1143.72 x 864.007.
    QQuickItem *pageItem = menu->scrambledBackground;
    auto onPage = [pageItem](double x, double y) {
        const double k = pageItem->width() / 1143.72;
        return pageItem->mapToScene(QPointF(x * k, y * k)).toPoint();
    };
    // Presses on the card outside the controls keep it open.
    f.tapAt(onPage(110, 400));
    QVERIFY(f.overlay<InstructionsMenu>());
    QCOMPARE(visiblePages(menu), QStringList{QLatin1String(kPages[page])});

    if (close == QLatin1String("outside"))
        f.tapAt(QPoint(3, f.window->height() / 2));
    else if (close == QLatin1String("margin"))
        f.tapAt(onPage(571, 12)); // the page's ground above the card
    else
        GameFixture::press(GameFixture::find(menu, close));
    QVERIFY(!f.overlay<InstructionsMenu>());
    f.idle();
    QCOMPARE(f.screens().size(), 1);
    QCOMPARE(f.game->movieData, script);
    QCOMPARE(f.game->selectedStory, Parolino::THE_SNIPE);
    QVERIFY(home->freeLimitedLeft->isVisible());
    GameFixture::press(home->about);
    QVERIFY(f.overlay<AboutMenu>());
}

void HomeOverlaysTest::aboutShowsTheEditionPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("story");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("address");
    QTest::newRow("French, as every offered story") << int(Parolino::FRENCH) << int(Parolino::THE_SNIPE)
                                                     << "about_french" << "https://parolino.example/french";
    QTest::newRow("French, Walter Schnaffs") << int(Parolino::FRENCH) << int(Parolino::WALTER_SCHNAFFS)
                                             << "about_french" << "https://parolino.example/french";
    QTest::newRow("Spanish, Don Quixote") << int(Parolino::SPANISH) << int(Parolino::DQ) << "about_spanish_dq"
                                          << "https://parolino.example/spanish-dq";
    QTest::newRow("Spanish, another story") << int(Parolino::SPANISH) << int(Parolino::THE_SNIPE)
                                            << "about_spanish" << "https://parolino.example/spanish";
    QTest::newRow("German") << int(Parolino::GERMAN) << int(Parolino::DQ) << "about_german"
                            << "https://parolino.example/german";
    QTest::newRow("Russian") << int(Parolino::RUSSIAN) << int(Parolino::THE_SNIPE) << "about_russian"
                             << "https://parolino.example/russian";
    QTest::newRow("Japanese") << int(Parolino::JAPANESE) << int(Parolino::RASHOMON) << "about_japanese"
                              << "https://parolino.example/japanese";
    QTest::newRow("Chinese") << int(Parolino::CHINESE) << int(Parolino::DQ) << "about_chinese"
                             << "https://parolino.example/chinese";
    QTest::newRow("Italian") << int(Parolino::ITALIAN) << int(Parolino::MINUTE) << "about_italian"
                             << "https://parolino.example/italian";
    QTest::newRow("Portuguese") << int(Parolino::PORTUGUESE) << int(Parolino::AT_SEA) << "about_portuguese"
                                << "https://parolino.example/portuguese";
}

void HomeOverlaysTest::aboutShowsTheEditionPage()
{
    QFETCH(int, language);
    QFETCH(int, story);
    QFETCH(QString, page);
    QFETCH(QString, address);
    ShellFixture f;
    f.game->selectedLanguage = language;
    f.game->selectedStory = story;
    GameFixture::press(f.home()->about);
    auto *menu = f.overlay<AboutMenu>();
    QVERIFY(menu);
    QCOMPARE(menu->fennowURL, address);
    QQuickItem *pageDrawing = GameFixture::find(menu, QStringLiteral("page"));
    QCOMPARE(pageDrawing->property("name").toString(), page);
    QCOMPARE(pageDrawing->property("folder").toString(), QStringLiteral("img/titles"));
    QCOMPARE(f.game->selectedLanguage, language);
    QCOMPARE(f.game->selectedStory, story);
}

void HomeOverlaysTest::aboutWithoutAnEditionIsReported_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Korean ESL") << int(Parolino::KOREAN_ESL);
    QTest::newRow("Arabic") << int(Parolino::ARABIC);
    QTest::newRow("outside the constants") << 42;
}

void HomeOverlaysTest::aboutWithoutAnEditionIsReported()
{
    QFETCH(int, language);
    ShellFixture f;
    f.game->selectedLanguage = language;
    QTest::ignoreMessage(QtWarningMsg, "unrecognized language");
    GameFixture::press(f.home()->about);
    auto *menu = f.overlay<AboutMenu>();
    QVERIFY(menu);
    QVERIFY(menu->fennowURL.isEmpty());
    GameFixture::press(GameFixture::find(menu, QStringLiteral("editionLink")));
    QVERIFY(f.platform.browser.opened.isEmpty());
    // It still closes.
    GameFixture::press(GameFixture::find(menu, QStringLiteral("returnControl")));
    QVERIFY(!f.overlay<AboutMenu>());
}

void HomeOverlaysTest::aboutLinksOpenInTheBrowser()
{
    ShellFixture f;
    GameFixture::press(f.home()->about);
    auto *menu = f.overlay<AboutMenu>();
    QVERIFY(menu);
    GameFixture::press(GameFixture::find(menu, QStringLiteral("editionLink")));
    GameFixture::press(GameFixture::find(menu, QStringLiteral("socialMediaLink")));
    using Opened = QList<std::pair<QUrl, QString>>;
    QCOMPARE(f.platform.browser.opened,
             (Opened{{QUrl(QStringLiteral("https://parolino.example/french")), QStringLiteral("_newWindow")},
                     {QUrl(QStringLiteral("https://social.example/parolino")), QStringLiteral("_newWindow")}}));
    // The overlay stays open and unchanged.
    QCOMPARE(f.overlay<AboutMenu>(), menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->fennowURL, QStringLiteral("https://parolino.example/french"));
    // A press on the page outside the controls opens nothing and keeps it.
    f.tapAt(QPoint(3, f.window->height() / 2));
    QCOMPARE(f.overlay<AboutMenu>(), menu);
    QCOMPARE(f.platform.browser.opened.size(), 2);
}

void HomeOverlaysTest::aboutCloses_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("return control") << "returnControl";
    QTest::newRow("main-menu icon") << "mainMenuIcon";
}

void HomeOverlaysTest::aboutCloses()
{
    QFETCH(QString, close);
    ShellFixture f;
    GameFixture::press(f.home()->about);
    auto *menu = f.overlay<AboutMenu>();
    QVERIFY(menu);
    GameFixture::press(GameFixture::find(menu, close));
    QVERIFY(!f.overlay<AboutMenu>());
    f.idle();
    QCOMPARE(f.screens().size(), 1);
    QVERIFY(f.platform.browser.opened.isEmpty());
    QCOMPARE(f.game->selectedStory, Parolino::THE_SNIPE);
}

QTEST_MAIN(HomeOverlaysTest)
#include "tst_homeoverlays.moc"
