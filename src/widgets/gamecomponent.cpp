#include "widgets/gamecomponent.h"
#include "app/parolino.h"
#include "core/gameerror.h"
#include "widgets/lineaudio.h"

namespace parolino {

GameComponent::GameComponent(QQuickItem *parent) : QQuickItem(parent) {}

void GameComponent::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void GameComponent::onCreationComplete()
{
    takeContext();
}

void GameComponent::takeContext()
{
    context = Parolino::instance();
    if (!context)
        throw GameError("no application object");
}

LineAudio *GameComponent::createLineAudio()
{
    return new LineAudio(context, this);
}

void GameComponent::setLineNum(int n)
{
    if (lineNum == n)
        return;
    lineNum = n;
    emit lineNumChanged();
}

int GameComponent::lineCount() const
{
    return context && context->movieData ? int(context->movieData->size()) : 0;
}

} // namespace parolino
