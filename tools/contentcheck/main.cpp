// Refuses malformed story and gloss files, so that a broken content file
// stops the build instead of surprising a player.
//
// usage: parolino_contentcheck FILE.tsv...   (gloss files live under glossary/)
//
// A story file may hold zero-length rows, its empty positions, but not as its
// first or last row: a stray blank line at either end would silently shift or
// lengthen the script.
#include "stories/storyformat.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const QString &path : app.arguments().mid(1)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
            ++failures;
            continue;
        }
        const QByteArray data = file.readAll();
        const QStringList errors = path.contains(QLatin1String("/glossary/"))
                                       ? parolino::parseGloss(data).errors
                                       : parolino::parseStory(data).errors;
        for (const QString &error : errors)
            std::fprintf(stderr, "%s:%s\n", qPrintable(path), qPrintable(error.mid(5)));
        failures += int(errors.size());
    }
    return failures ? 1 : 0;
}
