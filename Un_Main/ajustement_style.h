#pragma once
// The window was drawn for a style with thin frames. A style whose frames or inner padding are
// wider (Adwaita, Windows) would cut the binary boxes' "1111 1111" and the min/max buttons'
// captions at their fixed sizes. Where, and only where, a control would cut its text, it takes
// back the padding inside its frame (a field) and then takes a font one step narrower; the
// places and sizes stay, and under a style where the texts fit nothing changes at all.
class TFrm_Main;

// Fits the boxes and buttons to the style now, and again whenever the style changes; run once,
// when the window is built.
void AjusteAuStyle(TFrm_Main& fenetre);
