#include "widgets/glossarea.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "widgets/tween.h"

#include <QFont>
#include <cmath>
#include <limits>

namespace parolino {

namespace {

// Whole part of a product, as a signed 32-bit size; an infinite or
// undefined value gives 0.
int cut(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(whole);
}

QString labelText(const QQuickItem *label)
{
    return label ? label->property("text").toString() : QString();
}

} // namespace

GlossArea::GlossArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    // Applied when the state group completes with the item.
    setState(TEXT_GLOSS);
}

void GlossArea::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void GlossArea::onCreationComplete()
{
    context = Parolino::instance();
    setState(TEXT_GLOSS);
    setState(IMAGE_GLOSS);
}

int GlossArea::fontSizeFor(qsizetype length, int screenWidth)
{
    int size = 30;
    size = cut(size * (6.0 / double(length)));
    size = cut(size * (double(screenWidth) / 900.0));
    return size;
}

void GlossArea::adjustFontSize(QQuickItem *label)
{
    if (!label)
        return;
    const int width = context ? context->screenSize().width() : 0;
    const int size = fontSizeFor(labelText(label).size(), width);
    if (size <= 0)
        return; // Qt takes no font of size 0: the label keeps its last size.
    QFont font = label->property("font").value<QFont>();
    font.setPixelSize(size);
    label->setProperty("font", font);
}

QString GlossArea::topText() const
{
    return labelText(topLabel);
}

void GlossArea::setTopText(const QString &text)
{
    if (!topLabel)
        return;
    topLabel->setProperty("text", text);
    adjustFontSize(topLabel);
    startDropShadowTween(topLabel, DropShadowFilter{0xFFFFFF, 1.0, 1.0, 1.0, 5.0}, 1.0);
    emit textsChanged();
}

QString GlossArea::bottomText() const
{
    return labelText(bottomLabel);
}

void GlossArea::setBottomText(const QString &text)
{
    if (!bottomLabel)
        return;
    bottomLabel->setProperty("text", text);
    adjustFontSize(bottomLabel);
    emit textsChanged();
}

QString GlossArea::imageLabelText() const
{
    return imageLabel ? imageLabel->text() : QString();
}

void GlossArea::setImageLabelText(const QString &text)
{
    guard([&] {
        if (imageLabel)
            imageLabel->setText(text);
    });
    emit textsChanged();
}

} // namespace parolino
