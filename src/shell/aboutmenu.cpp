#include "shell/aboutmenu.h"
#include "core/gameerror.h"
#include "shell/links.h"
#include "app/parolino.h"
#include "app/parolinoview.h"

#include <QUrl>

namespace parolino {

namespace {
struct Edition {
    const QString &page;
    const char *edition;
};
} // namespace

AboutMenu::AboutMenu(QQuickItem *parent) : AbstractPauseMenu(parent)
{
    setState(SPANISH_DQ_PAGE);
}

void AboutMenu::onCreationComplete()
{
    AbstractPauseMenu::onCreationComplete();
    if (!context)
        throw GameError("no application object");
    auto choose = [this]() -> Edition {
        switch (context->selectedLanguage) {
        case Parolino::SPANISH:
            if (context->selectedStory == Parolino::DQ)
                return {SPANISH_DQ_PAGE, "spanish-dq"};
            return {SPANISH_PAGE, "spanish"};
        case Parolino::CHINESE:
            return {CHINESE_PAGE, "chinese"};
        case Parolino::FRENCH:
            return {FRENCH_PAGE, "french"};
        case Parolino::JAPANESE:
            return {JAPANESE_PAGE, "japanese"};
        case Parolino::ITALIAN:
            return {ITALIAN_PAGE, "italian"};
        case Parolino::PORTUGUESE:
            return {PORTUGUESE_PAGE, "portuguese"};
        case Parolino::RUSSIAN:
            return {RUSSIAN_PAGE, "russian"};
        case Parolino::GERMAN:
            return {GERMAN_PAGE, "german"};
        default:
            throw GameError("unrecognized language");
        }
    };
    const Edition edition = choose();
    setState(edition.page);
    const QString address = links::edition(QLatin1String(edition.edition));
    if (fennowURL != address) {
        fennowURL = address;
        emit fennowURLChanged();
    }
}

void AboutMenu::openLink(const QString &address)
{
    if (address.isEmpty() || !ParolinoView::acceptsInput(this) || !context || !context->platform().browser)
        return;
    context->platform().browser->open(QUrl(address), links::NEW_WINDOW);
}

void AboutMenu::onURLClicked()
{
    openLink(fennowURL);
}

void AboutMenu::onSocialMediaClicked()
{
    openLink(links::SOCIAL_MEDIA);
}

void AboutMenu::onReturnClicked()
{
    onResumeTouched();
}

} // namespace parolino
