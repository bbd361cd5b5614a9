# Each member's lines stand in story order.
lines Text/profile profile_orininal
default_y_0: The leeks are doing well, thank you. | 대파는 잘 자라고 있어요. 고마워요. | Los puerros van bien, gracias. | 韭蔥長得很好，謝謝關心。
default_j_0: UP!! | 위로!! | ¡¡ARRIBA!! | 往上飛！！
default_g_0: downstairs | 지하에 있음 | abajo | 在樓下
default_s_0: This is a status. Regards, Corvin. | 이것은 상태 메시지입니다. 코르빈 드림. | Esto es un estado. Atentamente, Corvin. | 這是一則狀態。柯爾文敬上。
default_h_0: Outlook: magnificent. | 전망: 찬란함. | Pronóstico: magnífico. | 展望：壯麗。
fd_j_3: sheep owe me one sandwich | 양들아 샌드위치 갚아라 | las ovejas me deben un bocadillo | 綿羊欠我一個三明治
fd_y_6: Welcome, Mizzle. | 어서 와, 미즐. | Bienvenida, Mizzle. | 歡迎你，濛濛。
c11_g_4: do not honk before dusk | 해 지기 전 꽥 금지 | no graznar antes del anochecer | 天黑前禁止鵝叫
c11_h_4: I was right about the moustache. | 콧수염에 대해선 내가 옳았지. | Tenía razón con lo del bigote. | 那撇小鬍子，我果然沒看錯。
c12_j_2: RED STAMP. RED. STAMP. | 빨간 도장. 빨간!! 도장!! | SELLO ROJO. ROJO. SELLO. | 紅色印章。紅色！！印章！！
c12_s_4: The ledgers are being aired. | 장부를 바람에 말리는 중입니다. | Se están aireando los registros. | 帳本晾曬中。
c13_y_2: Doing the compost. | 퇴비 뒤집는 중이에요. | Dándole la vuelta al compost. | 正在翻堆肥。
c13_g_5: lent out my good spoon | 좋은 숟가락 빌려줬음 | presté mi cuchara buena | 好湯匙借人了

lines Text/profile profile_as
default_y_0: The leeks are doing well, thank you. | 대파는 잘 자라고 있어요. 고마워요. | Los puerros van bien, gracias. | 韭蔥長得很好，謝謝關心。
default_j_0: you can't close the SKY | 하늘은 못 닫을걸 | no se puede cerrar el CIELO | 天空是關不掉的
default_g_0: still downstairs | 아직 지하에 있음 | sigo abajo | 還在樓下
default_s_0: Open as usual. | 정상 운영 중입니다. | Abierto como siempre. | 照常辦公。
default_h_0: Outlook: defiant. | 전망: 굴하지 않음. | Pronóstico: desafiante. | 展望：不屈。
default_v_0: Back on the next tide. | 다음 물때에 돌아옴. | Vuelvo con la marea. | 下次漲潮就回來。
default_x_0: 18 degrees, overcast, as ordered. | 18도, 흐림. 규격대로. | 18 grados y nublado, según la norma. | 十八度，陰，符合規格。
default_r_0: Don't touch that. | 그거 만지지 마. | No toques eso. | 別碰那個。
