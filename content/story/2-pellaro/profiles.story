lines Text/profile profile_orininal
y11_y_2: It is a seed tray.
y11_h_3: Now taking pupils.
y12_y_2: Currant, please.
y13_j_2: air cover
y13_y_3: Bay 14.
y21_s_1: Out of paperclips.
y21_y_2: Cross until Thursday.
y21_g_2: more pots available
y22_y_1: Marrows are pointless.
y23_y_2: For after.
y24_y_1: Mine.
