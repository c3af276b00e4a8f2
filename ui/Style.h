#pragma once

#include "data/Constants.h"
#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace Korvalin::Lumetria::Game::UI {

// The game's one look: its palette, the sprites its builders draw with, its type family and
// type scale. tools/content/svgsprites.py reads the colours and shapes below (names in
// lowerCamelCase become the SVG sources' {{snake_case}} tokens), so the art and the code
// agree. Sizes are canvas units: 1/1080 of the portrait layout's width.
struct Style {
    Style() = delete;

    // Palette.
    static constexpr Engine::Color background{0.1f, 0.12f, 0.2f, 1.0f};
    static constexpr Engine::Color panel{0.2f, 0.22f, 0.32f, 1.0f};
    static constexpr Engine::Color panelEdge{0.33f, 0.36f, 0.5f, 1.0f};
    static constexpr Engine::Color accent{0.898f, 0.5843f, 0.1725f, 1.0f};
    static constexpr Engine::Color accentDark{0.66f, 0.38f, 0.06f, 1.0f};
    static constexpr Engine::Color hint{0.2745f, 0.5882f, 0.8627f, 1.0f};
    static constexpr Engine::Color hintDark{0.15f, 0.38f, 0.62f, 1.0f};
    static constexpr Engine::Color plate{0.97f, 0.94f, 0.88f, 1.0f};
    static constexpr Engine::Color plateEdge{0.86f, 0.8f, 0.7f, 1.0f};
    static constexpr Engine::Color cell{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color cellEdge{0.8f, 0.8f, 0.82f, 1.0f};
    static constexpr Engine::Color cellLetter{0.25f, 0.2f, 0.15f, 1.0f};
    static constexpr Engine::Color gold{0.99f, 0.78f, 0.2f, 1.0f};
    static constexpr Engine::Color goldDark{0.78f, 0.52f, 0.05f, 1.0f};
    static constexpr Engine::Color good{0.3f, 0.69f, 0.31f, 1.0f};
    static constexpr Engine::Color bad{0.92f, 0.3f, 0.26f, 1.0f};
    // The text buttons' face: white captions read on it.
    static constexpr Engine::Color button{0.118f, 0.514f, 0.224f, 1.0f};
    static constexpr Engine::Color buttonOver{0.149f, 0.6f, 0.271f, 1.0f};
    static constexpr Engine::Color buttonDown{0.09f, 0.42f, 0.18f, 1.0f};
    static constexpr Engine::Color buttonDisabled{0.451f, 0.463f, 0.471f, 1.0f};
    static constexpr Engine::Color captionLight{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color captionDark{0.12f, 0.12f, 0.16f, 1.0f};
    static constexpr Engine::Color shadow{0.0f, 0.0f, 0.0f, 0.3f};
    // The dark rim under white texts on light areas; widths are fractions of the font size.
    static constexpr Engine::Color textOutline{0.32f, 0.17f, 0.02f, 1.0f};
    static constexpr float letterOutlineWidth = 0.045f;
    static constexpr Engine::Color skin{0.99f, 0.84f, 0.68f, 1.0f};
    static constexpr Engine::Color skinEdge{0.55f, 0.36f, 0.22f, 1.0f};

    // Shapes, in canvas units at the reference width: corner radii of the sprite sources and
    // the drop shadow's offset and blur under buttons, plates and frames.
    static constexpr float cornerRadiusCell = 22.0f;
    static constexpr float cornerRadiusButton = 36.0f;
    static constexpr float cornerRadiusWindow = 20.0f;
    static constexpr float shadowOffset = 6.0f;
    static constexpr float shadowBlur = 5.0f;
    // Edge slices of the sprites drawn sliced, in their pixels: the pill's and panel's round
    // ends, and the corners of the plate and the banner.
    static constexpr float pillSlice = 50.0f;
    static constexpr float plateSlice = 48.0f;
    // The window frame's round corners and rim, in its pixels.
    static constexpr float windowFrameSlice = 48.0f;
    // The ribbon's ends with their tails, sliced across only.
    static constexpr float ribbonSlice = 180.0f;

    // The portrait layout's width in canvas units.
    static constexpr float layoutWidth = static_cast<float>(Constants::referenceScreenSize.x);

    // The type scale, in canvas units of the 1080-unit portrait width: every text is set at one
    // of these sizes (automatic sizing may shrink it down to its role's minimum, no further).
    // display: the scene titles; title: window and banner titles; caption: buttons and short
    // labels; body: sentences and counts; label: the smallest text a player has to read.
    static constexpr float displayTextSize = 110.0f;
    static constexpr float titleTextSize = 0.07f * layoutWidth;
    static constexpr float captionTextSize = 0.04f * layoutWidth;
    static constexpr float bodyTextSize = 0.024f * layoutWidth;
    // Nothing smaller is drawn as text a player has to read: 2.2 % of the portrait width.
    static constexpr float minBodyTextSize = 0.022f * layoutWidth;
    static constexpr float labelTextSize = minBodyTextSize;
    // The least each role may be shrunk to by automatic sizing.
    static constexpr float minDisplayTextSize = titleTextSize;
    static constexpr float minTitleTextSize = 0.75f * titleTextSize;
    static constexpr float minCaptionTextSize = 0.7f * captionTextSize;
    // The role of a text set at a size (its largest when sizing automatically) gives its minimum.
    static constexpr float minTextSizeFor(float setSize) {
        if (setSize >= displayTextSize) return minDisplayTextSize;
        if (setSize >= titleTextSize) return minTitleTextSize;
        if (setSize >= captionTextSize) return minCaptionTextSize;
        return minBodyTextSize;
    }
    // The size whose line just fills a box of that height in the style's faces.
    static float lineFillSize(float boxHeight) { return boxHeight / Engine::TextLayout::lineHeight(1.0f); }

    // One type family for every text, Latin and Cyrillic drawn as one design: Manrope (Debian's
    // fonts-manrope, SIL Open Font License). The regular face sets sentences and counts, the
    // bold one titles, captions and the ring's and grid's letters. A face that fails to load
    // falls back to DejaVu with an error in the log.
    static constexpr const char* bodyFontFile = "/usr/share/fonts/truetype/manrope/Manrope-SemiBold.ttf";
    static constexpr const char* displayFontFile = "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf";

    // Sprites.
    static constexpr const char* ringPlateSprite = "Sprites/Game/RingPlate";
    static constexpr const char* letterCircleSprite = "Sprites/Game/LetterCircle";
    static constexpr const char* roundButtonSprite = "Sprites/UI/ButtonRound";
    static constexpr const char* panelSprite = "Sprites/UI/Panel";
    static constexpr const char* pillSprite = "Sprites/UI/Pill";
    static constexpr const char* backIcon = "Sprites/UI/Icons/Back";
    static constexpr const char* settingsIcon = "Sprites/UI/Icons/Settings";
    static constexpr const char* shuffleIcon = "Sprites/UI/Icons/Shuffle";
    static constexpr const char* cancelIcon = "Sprites/UI/Icons/Cancel";
    static constexpr const char* okIcon = "Sprites/UI/Icons/Ok";
    static constexpr const char* coinIcon = "Sprites/UI/Icons/Coin";
    static constexpr const char* addCoinsIcon = "Sprites/UI/Icons/AddCoins";
    static constexpr const char* dictionaryIcon = "Sprites/UI/Icons/Dictionary";
    static constexpr const char* starIcon = "Sprites/UI/Icons/Star";
    static constexpr const char* advertisementIcon = "Sprites/Game/DictionaryAdvertisement";
    static constexpr const char* lightHintIcon = "Sprites/Game/HintIconLight";
    static constexpr const char* rewardedLightHintIcon = "Sprites/Game/HintIconLightRewarded";
    static constexpr const char* hammerHintIcon = "Sprites/Game/HintIconHammer";
    static constexpr const char* zipperHintIcon = "Sprites/Game/HintIconZipper";
    static constexpr const char* handSprite = "Sprites/Game/TutorialHand";
    // A lesson's glow around the round control it teaches.
    static constexpr const char* highlightSprite = "Sprites/UI/Highlight";
    // Rounded plates drawn sliced: a flat one behind texts, a raised one for banners.
    static constexpr const char* plateSprite = "Sprites/UI/Plate";
    static constexpr const char* bannerSprite = "Sprites/UI/Banner";
    // A title's ribbon with folded tails.
    static constexpr const char* ribbonSprite = "Sprites/UI/Ribbon";
    static constexpr const char* starSocketSprite = "Sprites/Game/LetterCircle";
    // The backdrop of a screen with no background picture of its own (the loading screen).
    static constexpr const char* backdropSprite = "Sprites/UI/Backdrop";
    // The rounded progress bar's track and fill, sliced across.
    static constexpr const char* starBarSprite = "Sprites/UI/MainMenu/StarBar";
    static constexpr const char* starBarFillSprite = "Sprites/UI/MainMenu/StarBarFill";
    static constexpr const char* experienceIcon = "Sprites/Victory/Experience";
};

} // namespace Korvalin::Lumetria::Game::UI
