#include "widgets/scaletextarea.h"
#include "core/gameerror.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

namespace parolino {

namespace {

const char *const kFlowColor = "parolinoFlowColor";

// Largest size handed to the text engine; far above any fitted size.
constexpr double kLargestFontSize = 4096.0;
// Layout rounding.
constexpr double kSlack = 0.01;

// The plain surface the container draws its flow on.
class TextSurface : public QQuickPaintedItem
{
public:
    explicit TextSurface(ScaleTextArea *area) : QQuickPaintedItem(area), m_area(area)
    {
        setAntialiasing(true);
    }
    void paint(QPainter *painter) override;

private:
    ScaleTextArea *m_area;
};

} // namespace

class ScaleTextArea::Controller : public FittableFlow
{
public:
    Controller(QQuickItem *surface, QSizeF box) : m_surface(surface), m_box(box) {}

    void attach(QTextDocument *flow)
    {
        m_flow = flow;
        flow->setDocumentMargin(0);
        // Lines break between words only: a word wider than the box does not
        // fit, so the search shrinks it rather than cutting it.
        QTextOption option = flow->defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        flow->setDefaultTextOption(option);
    }
    void detach()
    {
        m_flow = nullptr;
        m_surface->update();
    }
    QTextDocument *flow() const { return m_flow; }
    QSizeF box() const { return m_box; }

    bool setFontSize(double size) override
    {
        if (!m_flow || !std::isfinite(size) || size <= 0.0 || size > kLargestFontSize)
            return false;
        QTextCharFormat format;
        format.setFontPointSize(size);
        // Straight on the flow: its contentsChanged (the operation-end notice) stays silent.
        const bool blocked = m_flow->blockSignals(true);
        QTextCursor all(m_flow);
        all.select(QTextCursor::Document);
        all.mergeCharFormat(format);
        // Empty paragraphs take their height from the block's own format.
        all.mergeBlockCharFormat(format);
        // A pixel size from the markup would override the point size.
        for (QTextBlock block = m_flow->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid() || !fragment.charFormat().hasProperty(QTextFormat::FontPixelSize))
                    continue;
                QTextCharFormat own = fragment.charFormat();
                own.clearProperty(QTextFormat::FontPixelSize);
                own.setFontPointSize(size);
                QTextCursor range(m_flow);
                range.setPosition(fragment.position());
                range.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                range.setCharFormat(own);
            }
        }
        m_flow->blockSignals(blocked);
        return true;
    }

    std::optional<double> commonFontSize() const override
    {
        if (!m_flow)
            return std::nullopt;
        const double fallback = m_flow->defaultFont().pointSizeF();
        auto sizeOf = [fallback](const QTextCharFormat &format) -> std::optional<double> {
            if (format.hasProperty(QTextFormat::FontPixelSize))
                return std::nullopt;
            if (format.hasProperty(QTextFormat::FontPointSize))
                return format.fontPointSize();
            return fallback > 0 ? std::optional<double>(fallback) : std::nullopt;
        };
        std::optional<double> common;
        auto take = [&common](std::optional<double> size) {
            if (!size || (common && *common != *size))
                return false;
            common = size;
            return true;
        };
        for (QTextBlock block = m_flow->begin(); block.isValid(); block = block.next()) {
            bool anyLeaf = false;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().isValid())
                    continue;
                anyLeaf = true;
                if (!take(sizeOf(it.fragment().charFormat())))
                    return std::nullopt;
            }
            if (!anyLeaf && !take(sizeOf(block.charFormat())))
                return std::nullopt;
        }
        return common;
    }

    bool composeFits() override
    {
        if (!m_flow)
            return false;
        m_flow->setTextWidth(m_box.width());
        const QSizeF size = m_flow->documentLayout()->documentSize();
        return size.height() <= m_box.height() + kSlack && m_flow->idealWidth() <= m_box.width() + kSlack;
    }

    void updateAllContainers() override
    {
        if (m_flow)
            m_flow->setTextWidth(m_box.width());
        m_surface->update();
    }

    void stopCompositionNotices(bool stopped) override
    {
        if (m_flow)
            m_flow->documentLayout()->blockSignals(stopped);
    }

    // Draws the attached flow, vertically centred; nothing outside the box.
    void draw(QPainter *painter)
    {
        if (!m_flow)
            return;
        m_flow->setTextWidth(m_box.width());
        const double textHeight = m_flow->documentLayout()->documentSize().height();
        const double offset = std::max(0.0, (m_box.height() - textHeight) / 2);
        painter->save();
        painter->setClipRect(QRectF(QPointF(0, 0), m_box));
        painter->translate(0, offset);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, -offset, m_box.width(), m_box.height());
        const std::optional<QRgb> colour = ScaleTextArea::flowColor(m_flow);
        context.palette.setColor(QPalette::Text, colour ? QColor::fromRgb(*colour) : QColor(Qt::black));
        m_flow->documentLayout()->draw(painter, context);
        painter->restore();
    }

private:
    QQuickItem *m_surface;
    QPointer<QTextDocument> m_flow;
    QSizeF m_box;
};

void TextSurface::paint(QPainter *painter)
{
    if (m_area->controller)
        m_area->controller->draw(painter);
}

ScaleTextArea::ScaleTextArea(QQuickItem *parent) : QQuickItem(parent)
{
    // Made straight into a window, the scene change came before this class was.
    if (window())
        polish();
}

ScaleTextArea::~ScaleTextArea()
{
    delete controller;
    controller = nullptr;
}

void ScaleTextArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The render notice: polishing runs just before the window draws a frame.
    if (change == ItemSceneChange && value.window && !controller)
        polish();
}

void ScaleTextArea::updatePolish()
{
    if (!controller)
        guard([this] { onAddedToStage(); });
}

void ScaleTextArea::onAddedToStage()
{
    if (controller)
        return;
    const QSizeF box(std::max<qreal>(0, width()), std::max<qreal>(0, height()));
    if (!m_textFlow) {
        auto *empty = new QTextDocument(this);
        empty->setUndoRedoEnabled(false);
        replaceFlow(empty);
    }
    QTextOption option = m_textFlow->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    m_textFlow->setDefaultTextOption(option);

    auto *surface = new TextSurface(this);
    surface->setSize(box);
    m_surface = surface;
    controller = new Controller(surface, box);
    try {
        registerTextFlow();
    } catch (...) {
        emit renderedChanged();
        throw;
    }
    emit renderedChanged();
}

void ScaleTextArea::registerTextFlow()
{
    if (!controller || !m_textFlow)
        return;
    controller->attach(m_textFlow);
    controller->updateAllContainers();
    connect(m_textFlow, &QTextDocument::contentsChanged, this, &ScaleTextArea::flowOperationEndHandler,
            Qt::UniqueConnection);
    SizeTextToContainerUtil::sizeTextToContainer(*controller);
}

void ScaleTextArea::discardTextFlow()
{
    if (controller)
        controller->detach();
    if (m_textFlow)
        disconnect(m_textFlow, &QTextDocument::contentsChanged, this, &ScaleTextArea::flowOperationEndHandler);
}

void ScaleTextArea::flowOperationEndHandler()
{
    guard([this] {
        if (controller && controller->flow())
            SizeTextToContainerUtil::sizeTextToContainer(*controller);
    });
}

void ScaleTextArea::replaceFlow(QTextDocument *flow)
{
    if (m_textFlow && m_textFlow != flow && m_textFlow->parent() == this)
        m_textFlow->deleteLater();
    m_textFlow = flow;
}

void ScaleTextArea::setText(const QString &html)
{
    if (m_textFlow)
        discardTextFlow();
    auto *flow = new QTextDocument(this);
    flow->setUndoRedoEnabled(false);
    flow->setHtml(html);
    replaceFlow(flow);
    if (m_color != NO_COLOR)
        flow->setProperty(kFlowColor, m_color);
    if (controller)
        registerTextFlow();
    emit textChanged();
}

void ScaleTextArea::writeText(const QString &html)
{
    guard([&] { setText(html); });
}

void ScaleTextArea::setTextFlow(QTextDocument *flow)
{
    if (m_textFlow)
        discardTextFlow();
    if (flow && !flow->parent())
        flow->setParent(this);
    replaceFlow(flow);
    if (controller)
        registerTextFlow();
    emit textChanged();
}

QString ScaleTextArea::text() const
{
    return m_textFlow ? m_textFlow->toPlainText() : QString();
}

QString ScaleTextArea::htmlText() const
{
    return m_textFlow ? m_textFlow->toHtml() : QString();
}

void ScaleTextArea::setColor(uint color)
{
    m_color = color;
    if (m_textFlow)
        m_textFlow->setProperty(kFlowColor, color);
    emit colorChanged();
}

std::optional<QRgb> ScaleTextArea::flowColor(const QTextDocument *flow)
{
    if (!flow)
        return std::nullopt;
    const QVariant value = flow->property(kFlowColor);
    if (!value.isValid())
        return std::nullopt;
    return QRgb(value.toUInt() & 0xFFFFFFu);
}

std::optional<QRgb> ScaleTextArea::flowColor() const
{
    return flowColor(m_textFlow);
}

QSizeF ScaleTextArea::compositionSize() const
{
    return controller ? controller->box() : QSizeF();
}

double ScaleTextArea::fontSize() const
{
    if (!m_textFlow)
        return 0.0;
    QTextCharFormat format = m_textFlow->begin().charFormat();
    if (!m_textFlow->isEmpty()) {
        QTextCursor cursor(m_textFlow);
        cursor.movePosition(QTextCursor::NextCharacter);
        format = cursor.charFormat();
    }
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : m_textFlow->defaultFont().pointSizeF();
}

} // namespace parolino
