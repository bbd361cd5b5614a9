#pragma once

namespace Nimbra::AssetBundleSystem {

/// The kind with which a caller tags a loaded bundle.
enum class BundleType { Voice, CG, BG, BGM, PROFILE, PhoneVoice, BIG_IMAGE, THUMBNAIL_IMAGE };

}  // namespace Nimbra::AssetBundleSystem
