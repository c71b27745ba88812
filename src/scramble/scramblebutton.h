#pragma once

#include <QPointer>
#include <QQuickItem>

namespace parolino {

// A word button of Scramble: carries one word chunk and shows by its colour
// which of five statuses it is in. It acts when a touch goes down on it; each
// button takes its own touch point, so several buttons can be pressed at once.
// Only NORMAL takes presses: every other status disables the button.
class ScrambleButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString foreignLabel READ foreignLabel WRITE setForeignLabel NOTIFY labelChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(uint chromeColor READ chromeColor NOTIFY statusChanged)
    Q_PROPERTY(double fillAlphaTop READ fillAlphaTop NOTIFY statusChanged)
    Q_PROPERTY(double fillAlphaBottom READ fillAlphaBottom NOTIFY statusChanged)
    Q_PROPERTY(bool fading READ fading NOTIFY fadeChanged)
    Q_PROPERTY(bool faded READ faded NOTIFY fadeChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY sizeLimitsChanged)
    Q_PROPERTY(double minimumWidth READ minimumWidth WRITE setMinimumWidth NOTIFY sizeLimitsChanged)
    Q_PROPERTY(double minimumHeight READ minimumHeight WRITE setMinimumHeight NOTIFY sizeLimitsChanged)
    Q_PROPERTY(double maximumHeight READ maximumHeight WRITE setMaximumHeight NOTIFY sizeLimitsChanged)

public:
    static constexpr int NORMAL = 0;
    static constexpr int CORRECT = 1;
    static constexpr int INCORRECT = 2;
    static constexpr int FREEZE = 3;
    static constexpr int FREEZE_INCORRECT = 4;

    static constexpr uint NORMAL_COLOR = 0xCCCCCC;
    static constexpr uint CORRECT_COLOR = 0x73FF73;
    static constexpr uint INCORRECT_COLOR = 0xFF7373;
    static constexpr uint FREEZE_COLOR = 0x7373FF;
    static constexpr uint FREEZE_I_COLOR = 0xFF7399;

    // Length of the fade that follows CORRECT, in ms.
    static constexpr int FADE_DURATION = 500;

    explicit ScrambleButton(QQuickItem *parent = nullptr);

    // Gloss information, written by the Scramble components.
    QString translationSource;
    QString translatedLabel;
    int player = 0;
    QPointer<ScrambleButton> otherButton;

    QString foreignLabel() const { return m_foreignLabel; }
    // Looks the chunk up in the gloss map and shows it.
    void setForeignLabel(const QString &chunk);
    QString label() const { return m_label; }

    int status() const { return m_status; }
    void setStatus(int status);

    uint chromeColor() const { return m_chromeColor; }
    double fillAlphaTop() const { return m_fillAlphaTop; }
    double fillAlphaBottom() const { return m_fillAlphaBottom; }

    // The fade runs from CORRECT until the layout reports its end; the
    // button then stays in its place, hidden.
    bool fading() const { return m_fading; }
    bool faded() const { return m_faded; }
    Q_INVOKABLE void onFadeComplete();

    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    double minimumWidth() const { return m_minimumWidth; }
    void setMinimumWidth(double width);
    double minimumHeight() const { return m_minimumHeight; }
    void setMinimumHeight(double height);
    // 0: no limit.
    double maximumHeight() const { return m_maximumHeight; }
    void setMaximumHeight(double height);

signals:
    // The touch went down on the button.
    void pressed(parolino::ScrambleButton *button);
    void labelChanged();
    void statusChanged();
    void fadeChanged();
    void sizeLimitsChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void applyLook(bool enabled, uint colour, double top, double bottom);

    QString m_foreignLabel;
    QString m_label;
    int m_status = NORMAL;
    uint m_chromeColor = NORMAL_COLOR;
    double m_fillAlphaTop = 0.6;
    double m_fillAlphaBottom = 0.4;
    bool m_fading = false;
    bool m_faded = false;
    int m_fontSize = 20;
    double m_minimumWidth = 0;
    double m_minimumHeight = 0;
    double m_maximumHeight = 0;
};

} // namespace parolino
