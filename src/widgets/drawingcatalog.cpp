#include "widgets/drawingcatalog.h"

#include <QUrl>

namespace parolino {

namespace {

constexpr double kPageW = 1143.72;
constexpr double kPageH = 864.007;

QList<DrawingEntry> build()
{
    QList<DrawingEntry> list;
    auto add = [&list](const char *folder, const char *name, double w, double h, QList<DrawnText> texts = {}) {
        list.append({QLatin1String(folder), QLatin1String(name), QSizeF(w, h), std::move(texts)});
    };

    // Titles, menu words and full pages.
    add("img/titles", "the_snipe", 107, 26);
    add("img/titles", "a_norman", 104.5, 20.1665);
    add("img/titles", "at_sea", 67.1665, 20.1665);
    add("img/titles", "minuet", 77.75, 21.75);
    add("img/titles", "the_adventures_of_walter_schnaffs", 197.666, 51.6665);
    add("img/titles", "don_quixote", 139.25, 21.5);
    add("img/titles", "rashamon", 114, 20.167);
    add("img/titles", "select_story", 131.772, 34.3047);
    add("img/titles", "instructions", 131.772, 34.3047);
    add("img/titles", "about", 131.772, 34.3047);
    add("img/titles", "exit", 131.772, 34.3047);
    add("img/titles", "free_for_a_limited_time", 145.833, 51.3335);
    add("img/titles", "select_a_story_background", kPageW, kPageH);
    add("img/titles", "instructions_scrambled", kPageW, kPageH);
    add("img/titles", "instructions_reference", kPageW, kPageH);
    add("img/titles", "instructions_quickmatch", kPageW, kPageH);
    add("img/titles", "instructions_guess_the_next_line", kPageW, kPageH);
    const DrawnText facebookF{QStringLiteral("f"), QStringLiteral("Arial"), 166.359, 0xFFFFFF, true,
                              QRectF(890, 500, 140, 220), 0, true};
    for (const char *edition : {"about_french", "about_spanish", "about_spanish_dq", "about_german", "about_russian",
                                "about_japanese", "about_chinese", "about_italian", "about_portuguese"})
        add("img/titles", edition, kPageW, kPageH, {facebookF});

    // Mode icons and player-count buttons.
    add("img", "scrambled_icon", 225, 194.118);
    add("img", "quickmatch_icon", 196.082, 185.294);
    add("img", "guess_the_next_line_icon", 182.353, 194.118,
        {{QStringLiteral("salut"), QStringLiteral("MaiandraGD-Regular"), 33.7671, 0x921F4E, true,
          QRectF(26, 26, 100, 40), 23.8356, true},
         {QStringLiteral("oui"), QStringLiteral("MaiandraGD-Regular"), 33.7671, 0x921F4E, true,
          QRectF(61, 81, 90, 40), 23.8356, true}});
    add("img", "reference_icon", 220.588, 192.647);
    add("img", "one_player", 212.5, 170);
    add("img", "two_players", 240, 175.333);

    // Pause menus, line frame, plates and backdrops.
    add("img/scrambled", "scramble_one_paused_background", kPageW, kPageH,
        {{QStringLiteral("Main Menu"), QStringLiteral("Bauhaus 93"), 119.554, 0x9B4126, false, QRectF(330, 200, 720, 150), 0, true},
         {QStringLiteral("Change Line"), QStringLiteral("Bauhaus 93"), 100.988, 0x9B4126, false, QRectF(330, 430, 720, 150), 0, true}});
    add("img/scrambled", "scramble_one_paused_background_notext", kPageW, kPageH);
    add("img/scrambled", "scramble_one_paused_mainmenu_icon", 93.8506, 93.8525);
    add("img/scrambled", "scramble_one_paused_resume_icon", 93.8506, 93.8516);
    add("img/scrambled", "scramble_one_paused_preferences_icon", 93.8525, 93.8525);
    add("img/scrambled", "scramble_one_paused_next_mode_icon", 93.8535, 93.8525);
    add("img/scrambled", "scrambled_pause_linenum", 125, 56.502);
    add("img/scrambled", "scramble_paused_score_display", 247.307, 70.0005);
    add("img/scrambled", "movie_line", 1260.18, 132.293,
        {{QStringLiteral("movie text line 1 \nmovie text line 2"), QStringLiteral("Blambot Pro Lite"), 40, 0x4B1B0F,
          true, QRectF(28.4092, 22.1699, 1201.78, 93.541), 0, false}});
    add("img/scrambled", "next_line", 365.333, 116);
    add("img/scrambled", "multi_scoredisplay", 245.514, 108.801);
    add("img/scrambled", "image_border", 384.383, 302.563);
    add("img/scrambled", "background_full", 1280, 854);
    add("img/scrambled", "background_orig", 1280, 854);

    // Reference switches and show/next button.
    for (const char *face : {"auto", "manual", "english", "french", "german", "spanish", "russian", "japanese", "arabic"})
        add("img/reference", face, 125, 56.5024);
    add("img/reference", "show_line", 365.333, 116);

    // Guess the Next Line.
    add("img/guess_the_next_line", "menu_button", 280.667, 137.333);
    add("img/guess_the_next_line", "backdrop", 395.279, 854);
    add("img/guess_the_next_line", "hr", 855.667, 13);
    add("img/guess_the_next_line", "line_selection_box", 844, 152.5);
    add("img/guess_the_next_line", "top_line_display", 848.753, 132.293);
    add("img/guess_the_next_line", "text_gloss", 357.943, 410.983);
    add("img/guess_the_next_line", "nextline_empty", 97.0586, 96.502);
    add("img/guess_the_next_line", "nextline_one_third", 97.0586, 96.502);
    add("img/guess_the_next_line", "nextline_two_thirds", 97.0586, 96.502);
    add("img/guess_the_next_line", "nextline", 97.0586, 96.5024);

    // Translation hint and the second pause button.
    add("img/picture_it", "translation_empty", 97.0586, 100.333);
    add("img/picture_it", "translation_one_third", 97.0586, 100.333);
    add("img/picture_it", "translation_two_thirds", 97.0586, 100.333);
    add("img/picture_it", "translation", 97.0586, 100.333);
    add("img/picture_it", "menu_button", 270.571, 120);

    // Quickmatch.
    add("img/quickmatch", "image_frame", 1055.42, 598.002);
    add("img/quickmatch", "backdrop", 1373.21, 974.082);
    add("img/quickmatch", "line_display", 1260.18, 182.147);
    add("img/quickmatch/single", "score_display", 192.616, 112.544);
    add("img/quickmatch/single", "line_selector", 1231.25, 110.75);
    add("img/quickmatch/multi", "purple_selector", 90.9209, 90.9434);
    add("img/quickmatch/multi", "teal_selector", 90.9209, 90.9434);
    add("img/quickmatch/multi", "scoredisplay_purple", 197.5, 118.5);
    add("img/quickmatch/multi", "scoredisplay_teal", 197.334, 112.545);

    // Home backdrop and start-up picture.
    add("img", "home_background", 960, 640);
    add("img", "splash", 960, 640);
    return list;
}

} // namespace

const QList<DrawingEntry> &DrawingCatalog::entries()
{
    static const QList<DrawingEntry> list = build();
    return list;
}

const DrawingEntry *DrawingCatalog::find(const QString &folder, const QString &name)
{
    for (const DrawingEntry &entry : entries())
        if (entry.name == name && entry.folder == folder)
            return &entry;
    return nullptr;
}

QString DrawingCatalog::resource(const QString &folder, const QString &name)
{
    return QStringLiteral(":/") + folder + QLatin1Char('/') + name + QStringLiteral(".svg");
}

QSizeF DrawingCatalog::intrinsicSize(const QString &folder, const QString &name) const
{
    const DrawingEntry *entry = find(folder, name);
    return entry ? entry->size : QSizeF();
}

QUrl DrawingCatalog::source(const QString &folder, const QString &name) const
{
    return find(folder, name) ? QUrl(QStringLiteral("qrc") + resource(folder, name)) : QUrl();
}

QVariantList DrawingCatalog::texts(const QString &folder, const QString &name) const
{
    QVariantList list;
    const DrawingEntry *entry = find(folder, name);
    if (!entry)
        return list;
    for (const DrawnText &t : entry->texts)
    {
        QVariantMap m;
        m[QStringLiteral("text")] = t.text;
        m[QStringLiteral("family")] = t.family;
        m[QStringLiteral("size")] = t.size;
        m[QStringLiteral("color")] = QStringLiteral("#%1").arg(t.color, 6, 16, QLatin1Char('0'));
        m[QStringLiteral("centred")] = t.centred;
        m[QStringLiteral("x")] = t.box.x();
        m[QStringLiteral("y")] = t.box.y();
        m[QStringLiteral("width")] = t.box.width();
        m[QStringLiteral("height")] = t.box.height();
        m[QStringLiteral("lineHeight")] = t.lineHeight;
        m[QStringLiteral("visible")] = t.visible;
        list.append(m);
    }
    return list;
}

} // namespace parolino
