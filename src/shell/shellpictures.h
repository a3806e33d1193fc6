// The artwork of the shell's windows (menu banner, About box), drawn by code.
#pragma once

class QWidget;

namespace shellpictures {

// Registers the pictures named below with pictures::registerPicture
// (through pictures::registerOnce).
void registerAll();

inline constexpr const char *MenuBanner = "ChoixBanner";
inline constexpr const char *AboutBanner = "AboutBanner";
// "AboutIcon1" to "AboutIcon9": the small pictures down the About box's edges.
inline constexpr const char *AboutIconPrefix = "AboutIcon";
inline constexpr const char *FormworkLevel = "CoffrageNiveau";
// Window icons (pictures::icon): the steel, welded-mesh and Maps pages.
inline constexpr const char *MetalIcon = "IconeMetal";
inline constexpr const char *TreillisIcon = "IconeTreillis";
inline constexpr const char *MapsIcon = "IconeMaps";

// Gives `window` the drawn icon `name` (one of the three above).
void setWindowIcon(QWidget *window, const char *name);

} // namespace shellpictures
