#pragma once

#include "widgets/abstractpausemenu.h"

#include <QQmlEngine>

namespace parolino {

// The home screen's about overlay: the page of the current story's edition,
// with a link to that edition's page and one to the social-media page.
class AboutMenu : public AbstractPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fennowURL READ url NOTIFY fennowURLChanged)

public:
    // The view states, one per edition.
    static inline const QString FRENCH_PAGE = QStringLiteral("French");
    static inline const QString SPANISH_PAGE = QStringLiteral("Spanish");
    static inline const QString SPANISH_DQ_PAGE = QStringLiteral("SpanishDQ");
    static inline const QString GERMAN_PAGE = QStringLiteral("German");
    static inline const QString RUSSIAN_PAGE = QStringLiteral("Russian");
    static inline const QString JAPANESE_PAGE = QStringLiteral("Japanese");
    static inline const QString CHINESE_PAGE = QStringLiteral("Chinese");
    static inline const QString ITALIAN_PAGE = QStringLiteral("Italian");
    static inline const QString PORTUGUESE_PAGE = QStringLiteral("Portuguese");

    explicit AboutMenu(QQuickItem *parent = nullptr);

    QString fennowURL;
    QString url() const { return fennowURL; }

    // Chooses the page and the edition's address; throws "unrecognized
    // language" for a language without an edition.
    void onCreationComplete() override;

    Q_INVOKABLE void onURLClicked();
    Q_INVOKABLE void onSocialMediaClicked();
    Q_INVOKABLE void onReturnClicked();

signals:
    void fennowURLChanged();

private:
    void openLink(const QString &address);
};

} // namespace parolino
