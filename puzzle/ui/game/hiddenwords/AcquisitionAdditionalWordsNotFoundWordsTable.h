#pragma once

#include "common/LetterString.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

class AcquisitionAdditionalWordsNotFoundWordsHiddenWord;
class AcquisitionAdditionalWordsNotFoundWordsOpenedWord;

// The offer's table of the unfound hidden words in two columns, the first word top left: rows
// of circles while they are for sale, the words themselves once bought. A word too long for
// its column shrinks every row alike, so the table keeps one rhythm.
class AcquisitionAdditionalWordsNotFoundWordsTable final : public UniversalWindow::UniversalWindowBlock {
public:
    static constexpr float tableColumnWidthPercent = 48.0f;
    static constexpr float tableRowHeightPercent = 54.6f;
    static constexpr float tableHorizontalSpacePercent = 4.0f;
    static constexpr float tableVeticalSpacePercent = 6.25f;
    static constexpr float openedRowHeightPercent = 36.4f;
    // The refresh acts on the second frame after it is asked for, when the texts have settled.
    static constexpr int needUpdateFrames = 2;

    struct Parts {
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        Engine::UI::RectTransform* uiRectTransformContainer = nullptr;
        Engine::Template uiHiddenWordTemplate;
        Engine::Template uiOpenedWordTemplate;
    };

    AcquisitionAdditionalWordsNotFoundWordsTable(Parts parts, const Settings& settings)
        : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

    void initShow() override;
    void postShow() override;
    void onUpdate(float deltaTime) override;

    void setNotFoundWords(std::vector<Common::LetterString> notFoundWords) { notFoundWords_ = std::move(notFoundWords); }
    // The words revealed in place of their circles.
    void setFinalState();

    // Rows of circles at the block's row height, lowered for the longest word.
    void createHiddenWords();
    void createShownWords();

    const std::vector<AcquisitionAdditionalWordsNotFoundWordsHiddenWord*>& getUIHiddenWords() const { return uiHiddenWords_; }
    const std::vector<AcquisitionAdditionalWordsNotFoundWordsOpenedWord*>& getUIOpenedWords() const { return uiOpenedWords_; }
    const std::vector<Common::LetterString>& getNotFoundWords() const { return notFoundWords_; }
    float getRowHeight() const { return rowHeight_; }
    float getRowSpace() const { return rowSpace_; }
    float getContainerHeight() const;
    float getColumnWidth() const { return tableColumnWidthPercent / 100.0f * blockWidth_; }
    bool getIsNeedUpdate() const { return isNeedUpdate_; }
    bool getIsOpenedWordsShown() const { return isOpenedWordsShown_; }

private:
    void removeRows();
    void buildShownWords(float rowHeight, float rowSpace);
    // The place of word i in the container, the last row at its bottom.
    Engine::Vector2 cellPosition(int index) const;
    void applyContainerHeight();
    void requestUpdate();
    void scrollToTop();

    Parts parts_;
    std::vector<Common::LetterString> notFoundWords_;
    std::vector<AcquisitionAdditionalWordsNotFoundWordsHiddenWord*> uiHiddenWords_;
    std::vector<AcquisitionAdditionalWordsNotFoundWordsOpenedWord*> uiOpenedWords_;
    std::vector<std::shared_ptr<Engine::Object>> rows_;
    float rowHeight_ = 0.0f;
    float rowSpace_ = 0.0f;
    bool isNeedUpdate_ = false;
    int needUpdateCounter_ = 0;
    bool isOpenedWordsShown_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
