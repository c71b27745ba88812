#include "reference/referenceswitches.h"
#include "core/gameerror.h"
#include "app/parolino.h"

namespace parolino {

AutoManualSwitch::AutoManualSwitch(QQuickItem *parent) : QQuickItem(parent)
{
    setState(QStringLiteral("Auto"));
}

void AutoManualSwitch::setAutoSelected(bool value)
{
    const bool changed = m_autoSelected != value;
    m_autoSelected = value;
    setState(value ? QStringLiteral("Auto") : QStringLiteral("Manual"));
    if (changed)
        emit autoSelectedChanged();
}

void AutoManualSwitch::flipSetting()
{
    setAutoSelected(!m_autoSelected);
}

void AutoManualSwitch::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void AutoManualSwitch::onCreationComplete()
{
    if (context)
        return;
    context = Parolino::instance();
    setAutoSelected(true);
}

FirstLanguageSwitch::FirstLanguageSwitch(QQuickItem *parent) : QQuickItem(parent)
{
    setState(QStringLiteral("English"));
}

QString FirstLanguageSwitch::stateForLanguage(int language)
{
    switch (language) {
    case Parolino::GERMAN:
        return QStringLiteral("German");
    case Parolino::FRENCH:
        return QStringLiteral("French");
    case Parolino::SPANISH:
        return QStringLiteral("Spanish");
    case Parolino::RUSSIAN:
        return QStringLiteral("Russian");
    case Parolino::JAPANESE:
        return QStringLiteral("Japanese");
    case Parolino::ARABIC:
        return QStringLiteral("Arabic");
    default:
        throw GameError("unrecognized language");
    }
}

void FirstLanguageSwitch::setTargetLanguageSelected(bool value)
{
    // The face is looked up first: an unknown language changes nothing.
    const QString face = value ? stateForLanguage(context ? context->selectedLanguage : -1)
                               : QStringLiteral("English");
    const bool changed = m_targetLanguageSelected != value;
    m_targetLanguageSelected = value;
    setState(face);
    if (changed)
        emit targetLanguageSelectedChanged();
}

void FirstLanguageSwitch::writeTargetLanguageSelected(bool value)
{
    guard([&] { setTargetLanguageSelected(value); });
}

void FirstLanguageSwitch::flipSetting()
{
    setTargetLanguageSelected(!m_targetLanguageSelected);
}

void FirstLanguageSwitch::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void FirstLanguageSwitch::onCreationComplete()
{
    if (context && m_targetLanguageSelected)
        return;
    context = Parolino::instance();
    setTargetLanguageSelected(true);
}

ShowVSNextLineButton::ShowVSNextLineButton(QQuickItem *parent) : QQuickItem(parent)
{
    setState(SHOW);
}

} // namespace parolino
