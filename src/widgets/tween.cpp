#include "widgets/tween.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>

namespace parolino {

void startDropShadowTween(QQuickItem *element, double seconds)
{
    if (!element || element->property("shadowed").toBool())
        return;
    element->setProperty("shadowDuration", int(seconds * 1000));
    element->setProperty("shadowed", true);
}

void startDropShadowTween(QQuickItem *element, const DropShadowFilter &target, double seconds)
{
    if (!element)
        return;
    QColor colour = QColor::fromRgb(target.color);
    colour.setAlphaF(float(std::clamp(target.alpha, 0.0, 1.0)));
    const double blur = std::max(target.blurX, target.blurY);
    const bool same = element->property("shadowed").toBool()
                      && element->property("shadowColor").value<QColor>() == colour
                      && element->property("shadowBlur").toDouble() == blur
                      && element->property("shadowStrength").toDouble() == target.strength;
    if (same)
        return;
    element->setProperty("shadowDuration", int(seconds * 1000));
    element->setProperty("shadowColor", colour);
    element->setProperty("shadowBlur", blur);
    element->setProperty("shadowStrength", target.strength);
    element->setProperty("shadowed", true);
}

} // namespace parolino
