lines Text/profile profile_orininal
y11_y_2: It is a seed tray. | 이건 모종판이에요. | Es una bandeja de semillero. | 這是育苗盤。
y11_h_3: Now taking pupils. | 제자 모집 중. | Se admiten alumnos. | 招收學生中。
y12_y_2: Currant, please. | 건포도빵으로 주세요. | De pasas, por favor. | 請給我葡萄乾的。
y13_j_2: air cover | 공중 엄호 | cobertura aérea | 空中掩護
y13_y_3: Bay 14. | 14번 칸. | Plaza 14. | 十四號車位。
y21_s_1: Out of paperclips. | 클립이 떨어졌습니다. | Sin clips. | 迴紋針用完了。
y21_y_2: Cross until Thursday. | 목요일까지 화난 상태. | Enfadado hasta el jueves. | 生氣到星期四。
y21_g_2: more pots available | 화분 더 있음 | hay más macetas | 還有花盆
y22_y_1: Marrows are pointless. | 호박은 쓸모없어요. | Los calabacines gigantes no sirven para nada. | 櫛瓜毫無意義。
y23_y_2: For after. | 나중을 위해. | Para después. | 留待之後。
y24_y_1: Mine. | 제 거예요. | Mía. | 我的。
