// libFuzzer target: any text set on a fitted text area, before or after its
// first render, with or without a stored colour, then refitted and drawn.
// The fitted size must stay finite and within the search window.
#include "widgets/scaletextarea.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QTextCursor>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using parolino::ScaleTextArea;

namespace {

void check(bool ok, const char *what, double value)
{
    if (!ok) {
        std::fprintf(stderr, "%s: %g\n", what, value);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_scaletextarea";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes on odd markup would drown the fuzzer's own output.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size < 1)
        return 0;

    // First byte: box size, colour and order; the rest is the text.
    const uint8_t mode = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    ScaleTextArea area;
    area.setSize(QSizeF((mode & 0x7) * 90, ((mode >> 3) & 0x7) * 25));
    if (mode & 0x40)
        area.setColor(mode & 0x1 ? ScaleTextArea::NO_COLOR : 0x336699);
    if (mode & 0x80) {
        area.setText(text);
        area.onAddedToStage();
    } else {
        area.onAddedToStage();
        area.setText(text);
    }
    // An edit on the flow refits it.
    QTextCursor(area.textFlow()).insertText(QStringLiteral(" x"));

    const double fitted = area.fontSize();
    check(std::isfinite(fitted) && fitted >= 1.0 && fitted <= 720.0, "fitted size out of range", fitted);
    (void)area.text();
    (void)area.htmlText();

    if (auto *surface = static_cast<QQuickPaintedItem *>(area.surface())) {
        QImage image(qMax(1, int(surface->width())), qMax(1, int(surface->height())), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        surface->paint(&painter);
    }
    return 0;
}
