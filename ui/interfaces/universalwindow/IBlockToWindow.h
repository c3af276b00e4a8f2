#pragma once

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowBlock;
}

namespace Korvalin::Lumetria::Game::Interfaces::UniversalWindow {

// The window as its content blocks see it: a block that changes its height tells the window,
// which grows or shrinks by the same amount without a new layout.
class IBlockToWindow {
public:
    virtual ~IBlockToWindow() = default;

    virtual void onHeightChanged(UI::UniversalWindow::UniversalWindowBlock& uiBlock, float oldHeight, float newHeight) = 0;
    virtual void onShown(UI::UniversalWindow::UniversalWindowBlock& uiBlock, float blockHeight) = 0;
    virtual void onHidden(UI::UniversalWindow::UniversalWindowBlock& uiBlock, float blockHeight) = 0;

protected:
    IBlockToWindow() = default;
    IBlockToWindow(const IBlockToWindow&) = default;
    IBlockToWindow& operator=(const IBlockToWindow&) = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::UniversalWindow
