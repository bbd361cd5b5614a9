# Three hearts for the voice on the mast lead to its ending. The day with everyone ends well from 100 hearts in all.
script spc2 absent=spca2 present=spcp2 titles=christmas2.title. download=spc

room 1
title Midnight | 자정 | Medianoche | 午夜
[Bgm;carol]
g: merry christmas | 메리 크리스마스 | feliz navidad | 聖誕快樂
g: crate is half water | 상자 절반이 물 됐음 | la caja está medio en agua | 箱子裡一半變成水了
in s
s: The lamp is lit, and the mast has begun reading the shipping forecast by itself. | 등불을 밝혔습니다. 송신탑이 혼자서 해상 예보를 읽기 시작했습니다. | La lámpara está encendida, y la antena ha empezado a leer el parte marítimo ella sola. | 燈點亮了，電塔自己開始唸起航海氣象預報。
? Merry Christmas, both of you. | 두 분 다 메리 크리스마스. | Feliz Navidad a los dos. | 兩位聖誕快樂。 +15g
  g: said it first | 내가 먼저 말했음 | lo he dicho yo primero | 我先說的
? I'll go and listen to the mast. | 송신탑 소리 들으러 갈게요. | Voy a escuchar la antena. | 我去聽聽電塔。 +u
  s: Do not stay long. People lose track of time up there. | 오래 계시지는 마십시오. 거기 올라가면 다들 시간 가는 줄 모릅니다. | No se quede mucho. Allí arriba la gente pierde la noción del tiempo. | 別待太久。人在上面會忘了時間。
  [MSG;spcd2_1_u]
end
[MSG;spcd2_1_1_g]
[MSG;spcd2_1_2_s]

room 1s
story The second sandwich | 두 번째 샌드위치 | El segundo sándwich | 第二個三明治
[Bg;snowy_lighthouse]
s: \std\s\0\1\m It is cheese. I did not like to presume with pickle. | \std\s\0\1\m 치즈입니다. 피클까지 넣는 건 실례일 것 같아서요. | \std\s\0\1\m Es de queso. No me atreví a presuponer lo del encurtido. | \std\s\0\1\m 是起司的。我不敢擅自加醃菜。
> You eat it slowly, so that the watch will last. | 당신은 천천히 먹는다. 이 불침번이 오래가도록. | Te lo comes despacio, para que la guardia dure. | 你慢慢地吃，好讓這次守夜久一點。

room 2
title Too early | 너무 이른 시간 | Demasiado pronto | 太早了
j: AWAKE!! Is it morning?? Is it NOW?? | 깼다!! 아침이야?? 지금이야?? | ¡¡DESPIERTA!! ¿¿Es por la mañana?? ¿¿Es YA?? | 醒了！！早上了嗎？？是現在嗎？？
j: I've checked the fuel. Me. I CHECKED it. | 연료 확인했어. 내가. 내가 확인했다고!! | He mirado el combustible. Yo. Lo he MIRADO. | 我檢查燃料了。是我。我「檢查」了。
? I'm proud of you. | 자랑스러워요. | Qué orgullo me das. | 我以妳為榮。 +15j
  j: [EMOTICON;love]
? Go back to sleep. | 다시 자요. | Vuelve a dormirte. | 回去睡吧。
  j: can't. wearing goggles | 못 자. 고글 썼어 | no puedo. llevo las gafas puestas | 睡不著。戴著護目鏡
end
[MSG;spcd2_2_1_j]

room 2y
story The other mitten | 나머지 벙어리장갑 | La otra manopla | 另一隻手套
[Bg;greenhouse]
y: \std\y\0\7\m It's got two thumbs. I was thinking about you and lost count. | \std\y\0\7\m 엄지가 두 개예요. 그쪽 생각하다가 코를 잘못 셌어요. | \std\y\0\7\m Tiene dos pulgares. Estaba pensando en ti y perdí la cuenta. | \std\y\0\7\m 它有兩個大拇指。我想著你，就數錯了。
y: \exp\y\0\1 She'll have a spare, I suppose. | \exp\y\0\1 그래도 그 애한테 여분이 생기는 셈이죠. | \exp\y\0\1 Así tendrá uno de repuesto, supongo. | \exp\y\0\1 這樣她就多一個備用的了吧。

room 2j
story The edge of the water | 물가 | El borde del agua | 水邊
[Bg;harbour]
j: \std\j\0\2\m I haven't flown over the strait since the race. | \std\j\0\2\m 그 경주 이후로 해협 위를 날아 본 적이 없어. | \std\j\0\2\m No he volado sobre el estrecho desde la carrera. | \std\j\0\2\m 那場比賽之後，我就沒飛過海峽了。
j: If you came too, I'd have to pretend to be brave. That usually works. | 네가 같이 오면 용감한 척해야 하잖아. 그럼 보통은 통하거든. | Si vinieras tú, tendría que fingir que soy valiente. Eso suele funcionar. | 如果你也來，我就得假裝勇敢。通常這招都有用。

room 3
title Before dawn | 동트기 전 | Antes del alba | 黎明前
y: There's a little girl on the sea wall. She's got one mitten. | 방파제에 여자아이가 하나 있어요. 벙어리장갑을 한 짝만 꼈어요. | Hay una niña en el rompeolas. Lleva una sola manopla. | 防波堤上有個小女孩。她只戴了一隻手套。
y: She says she isn't cold. Mizzle's raining on her. | 안 춥대요. 미즐이 그 애한테 비를 뿌리고 있어요. | Dice que no tiene frío. Mizzle le está lloviendo encima. | 她說她不冷。濛濛在她頭上下雨。
? Take her some cocoa. | 코코아 좀 갖다줘요. | Llévale un cacao. | 拿點可可給她。 +15y
  y: I took the whole pan. | 냄비째 가져갔어요. | Le he llevado la cazuela entera. | 我整鍋都拿去了。
? The voice says that the boat is near. | 그 목소리가 배가 가까이 왔대요. | La voz dice que el barco está cerca. | 那個聲音說船快到了。 +u
  y: It's said that about a lot of boats. | 그 목소리는 많은 배들한테 그렇게 말했잖아요. | Eso lo ha dicho de muchos barcos. | 它對很多艘船都這麼說過。
end
[MSG;spcd2_3_1_y]

room 3h
story An honest glass | 정직한 기압계 | Un barómetro sincero | 誠實的氣壓計
[Bg;lamp_room]
h: \std\h\0\0\m The glass says that he will be home by dusk. I can feel it in my earrings. | \std\h\0\0\m 기압계는 그 사람이 해 질 녘까지 돌아온다고 하는구나. 내 귀걸이로도 느껴져. | \std\h\0\0\m El barómetro dice que estará en casa al anochecer. Lo noto en los pendientes. | \std\h\0\0\m 氣壓計說他天黑前會到家。我的耳環也感覺得到。
h: I dare not say it aloud. So I am saying it only to you. | 소리 내어 말할 엄두가 안 나. 그래서 너한테만 말하는 거란다. | No me atrevo a decirlo en voz alta. Así que solo te lo digo a ti. | 我不敢大聲說出來。所以只跟你說。

room 4
title The Christmas forecast | 크리스마스 예보 | El pronóstico de Navidad | 聖誕預報
h: Today: a heatwave, with locusts. | 오늘: 폭염, 메뚜기 떼 동반. | Hoy: ola de calor, con langostas. | 今日：熱浪，伴隨蝗蟲。
in j
j: that's the worst one you've EVER done | 지금까지 중에 최악이다!! | ese es el peor que has hecho NUNCA | 這是妳報過最爛的一次！！
h: I am trying very hard. | 아주 열심히 노력하는 중이란다. | Me estoy esforzando mucho. | 我很努力了。
? It's perfect. Keep being wrong. | 완벽해요. 계속 틀려 주세요. | Es perfecto. Siga equivocándose. | 太完美了。請繼續報錯。 +15h
  h: Frogs by teatime! | 차 마실 때쯤엔 개구리! | ¡Ranas a la hora del té! | 下午茶時間會下青蛙！
? I prefer the forecast on the mast. | 저는 송신탑 예보가 더 좋아요. | Prefiero el pronóstico de la antena. | 我比較喜歡電塔的預報。 +u
  h: That is forty years old, my barometer. | 그건 사십 년 묵은 예보란다, 나의 기압계야. | Ese tiene cuarenta años, barómetro mío. | 那是四十年前的預報了，我的氣壓計。
  [MSG;spcd2_4_2_u]
end
[MSG;spcd2_4_1_j]

room 4g
story Foghorn | 무적 | Sirena de niebla | 霧笛
[Bg;fog_cellar]
g: \std\g\0\0\m fog carries sound | \std\g\0\0\m 안개는 소리를 실어 나름 | \std\g\0\0\m la niebla lleva el sonido | \std\g\0\0\m 霧會傳聲
g: could lay a path. need another pair of hands | 길을 깔 수 있음. 손이 하나 더 필요 | podría tender un camino. necesito otro par de manos | 可以鋪一條路。還需要一雙手

room 5
title Dinner is postponed | 저녁 식사 연기 | Se aplaza la cena | 晚餐延後
s: Christmas dinner is postponed until all hands are ashore. Regards, Corvin. | 크리스마스 저녁 식사는 모든 선원이 뭍에 오를 때까지 연기합니다. 코르빈 드림. | La cena de Navidad se aplaza hasta que toda la tripulación esté en tierra. Atentamente, Corvin. | 聖誕晚餐延至全員上岸後舉行。柯爾文敬上。
in y
y: Holmwyck would like it minuted that it's a nut roast. | 홈윅 선배님이 메뉴가 견과 구이라는 걸 회의록에 남겨 달래요. | Holmwyck quiere que conste en acta que es un asado de nueces. | 霍姆威克希望會議紀錄寫明那是堅果烤餅。
? Minuted with pleasure. | 기꺼이 기록할게요. | Consta en acta con mucho gusto. | 樂意記錄。 +15s
  s: Carried unanimously. | 만장일치로 가결되었습니다. | Aprobado por unanimidad. | 全數通過。
? I'm not hungry anyway. | 어차피 배 안 고파요. | Total, no tengo hambre. | 反正我也不餓。
  y: I'll keep you a parsnip. | 파스닙 하나 남겨 둘게요. | Te guardo una chirivía. | 我幫你留一根歐防風。
end
[MSG;spcd2_5_1_y]

room 5s
story Form 25 | 25호 서식 | El impreso 25 | 第二十五號表格
[Bg;office]
s: \std\s\0\0\m I have made out the receipt in large letters, so that a person of six may sign it. | \std\s\0\0\m 여섯 살 아이도 서명할 수 있게 큰 글씨로 수령증을 작성했습니다. | \std\s\0\0\m He hecho el recibo con letras grandes, para que pueda firmarlo una persona de seis años. | \std\s\0\0\m 我把收據寫成大字，讓六歲的人也能簽名。
s: \exp\s\0\1 I have also bought a crayon. Out of my own pocket. | \exp\s\0\1 크레용도 하나 샀습니다. 제 돈으로요. | \exp\s\0\1 También he comprado una cera de colores. De mi bolsillo. | \exp\s\0\1 我還買了一支蠟筆。自掏腰包。

room 5j
story Lift-off | 이륙 | Despegue | 升空
[Bg;open_sky]
> Pellaro holds the rope until the very last moment, and a little after. | 펠라로는 마지막 순간까지, 그리고 조금 더 밧줄을 붙잡고 있다. | Pellaro sujeta la cuerda hasta el último momento, y un poco más. | 佩拉羅一直拉著繩子到最後一刻，又多拉了一會兒。
j: \std\j\1\1\m LET GO, Pellaro!! I'm all right!! I'm actually all right!! | \std\j\1\1\m 놓아, 펠라로!! 나 멀쩡해!! 진짜로 멀쩡하다고!! | \std\j\1\1\m ¡¡SUELTA, Pellaro!! ¡¡Estoy bien!! ¡¡De verdad que estoy bien!! | \std\j\1\1\m 放手啦，佩拉羅！！我沒問題！！我真的沒問題！！

room 6
title A speck | 점 하나 | Un puntito | 一個小點
g: something on the water | 물 위에 뭔가 있음 | hay algo en el agua | 水上有東西
in h
h: A sail? A whale? A critic? | 돛? 고래? 평론가? | ¿Una vela? ¿Una ballena? ¿Un crítico? | 船帆？鯨魚？劇評家？
g: a speck | 점 하나 | un puntito | 一個小點
? Keep your eyes on it, Drav. | 눈 떼지 마요, 드라브. | No le quites el ojo, Drav. | 盯緊它，德拉夫。 +15g
  g: havent blinked | 눈 한 번 안 깜빡였음 | no he parpadeado | 眼睛都沒眨
? The mast saw it first. | 송신탑이 먼저 봤어요. | La antena lo vio primero. | 電塔先看到的。 +u
  g: come down from there | 거기서 내려와 | baja de ahí | 從上面下來
end
[MSG;spcd2_6_1_h]

room 7
title The Patience | 페이션스호 | El Patience | 忍耐號
s: It is the Patience. Her engine has stopped, and she is being rowed. | 페이션스호입니다. 엔진이 멈춰서 노를 저어 오고 있습니다. | Es el Patience. Se le ha parado el motor, y lo traen a remo. | 是忍耐號。引擎停了，正靠划槳前進。
in j
j: I'm right over him!! He's waving an OAR!! | 내가 바로 위에 있어!! 노를 흔들고 있어!! | ¡¡Estoy justo encima!! ¡¡Está agitando un REMO!! | 我就在他正上方！！他在揮槳！！
? Everybody to the harbour! | 다들 항구로! | ¡Todos al puerto! | 大家都去港口！ +15s
  s: At a brisk walk, please. | 빠른 걸음으로 부탁드립니다. | A paso ligero, por favor. | 請快步前往。
? I'll stay by the radio. | 저는 무전기 옆에 있을게요. | Yo me quedo junto a la radio. | 我留在無線電旁邊。
  j: you'll miss the good bit!! | 제일 좋은 장면 놓친다!! | ¡¡te vas a perder lo mejor!! | 你會錯過最精彩的部分！！
end
[MSG;spcd2_7_1_j]
[MSG;spcd2_7_u]

room 7h
title She said it aloud | 소리 내어 말하다 | Lo dijo en voz alta | 她說出口了
h: He will be home by dusk. There. I have said it, and meant it. | 그 사람은 해 질 녘까지 돌아온다. 자. 말했고, 진심이야. | Estará en casa al anochecer. Ya está. Lo he dicho, y lo digo en serio. | 他天黑前會到家。好了。我說了，而且是認真的。
in y
y: Nothing's fallen down, Torvane. | 아무것도 안 무너졌어요, 토르베인. | No se ha caído nada, Torvane. | 什麼都沒塌喔，托爾雯。
h: Give it a moment. | 조금만 기다려 보렴. | Dale un momento. | 再等一下。
y: Still nothing. | 아직도 멀쩡해요. | Sigue sin pasar nada. | 還是什麼都沒有。
[MSG;spch2_7_1_y]

room 7y
story On the sea wall | 방파제 위에서 | En el rompeolas | 在防波堤上
[Bg;harbour]
y: \std\y\0\0\m I told her it's all right to say that you're frightened. She said, are you? | \std\y\0\0\m 그 애한테 무섭다고 말해도 괜찮다고 했어요. 그랬더니, 아저씨도 무서워요? 하더라고요. | \std\y\0\0\m Le dije que no pasa nada por decir que tienes miedo. Me preguntó: ¿y tú lo tienes? | \std\y\0\0\m 我跟她說，說自己害怕是可以的。她問：那你會怕嗎？
y: \exp\y\0\1 I said only of asking somebody to dinner. | \exp\y\0\1 누구한테 저녁 먹자고 하는 것만 무섭다고 했어요. | \exp\y\0\1 Le dije que solo de invitar a alguien a cenar. | \exp\y\0\1 我說，只怕約人吃晚餐。

room 8
title One snowball left | 눈덩이 하나 남음 | Queda una bola de nieve | 只剩一顆雪球
y: There's only about a snowball left in the crate. | 상자에 눈덩이 하나 정도밖에 안 남았어요. | En la caja solo queda como una bola de nieve. | 箱子裡只剩大概一顆雪球的量。
g: enough. it multiplies | 충분함. 불어남 | basta. se multiplica | 夠了。會變多
y: Does it? | 그래요? | ¿Ah, sí? | 會嗎？
g: if its wanted | 원하는 사람이 있으면 | si se la quiere | 如果有人想要它
[MSG;spcd2_8_4_g]
[MSG;spcd2_8_3_u]

room 8h
title Right for once | 처음으로 맞힌 날 | Por una vez, acierta | 難得報對
j: Torvane's gone WHITE. She's never been right before, it's like watching someone learn to swim!! | 토르베인 얼굴이 하얘졌어!! 맞혀 본 적이 없으니까, 누가 수영 배우는 거 보는 것 같아!! | Torvane se ha puesto BLANCA. Nunca había acertado, ¡¡es como ver a alguien aprender a nadar!! | 托爾雯臉都白了！！她從沒報對過，就像在看人學游泳！！
g: shes asking for you | 너 찾음 | pregunta por ti | 她在找你
? Tell her I'm on my way. | 가는 중이라고 전해 줘요. | Dile que voy para allá. | 跟她說我在路上了。 +h
  g: shes pretending not to wait | 안 기다리는 척하는 중 | finge que no espera | 她在假裝沒在等
? Tell her bravo. | 브라보라고 전해 줘요. | Dile bravo. | 幫我跟她說好極了。 +h
  j: she BOWED | 인사했어!! 무대 인사!! | ha hecho una REVERENCIA | 她鞠躬了！！
end
[MSG;spch2_8_u]

room 8g
title A path of fog | 안개 길 | Un camino de niebla | 霧之路
g: laid the fog | 안개 깔았음 | he tendido la niebla | 霧鋪好了
j: It's a ROAD!! A road on the SEA!! You can hear the bell all the way down it!! | 길이다!! 바다 위에 길이 생겼어!! 길 따라 끝까지 종소리가 들려!! | ¡¡Es una CARRETERA!! ¡¡Una carretera sobre el MAR!! ¡¡Se oye la campana a lo largo de todo el camino!! | 是一條路！！海上的路！！沿路一直聽得到鐘聲！！
g: had help | 도움 받았음 | me ayudaron | 有人幫忙
[MSG;spcg2_8_2_u]

room 8s
title The last of the oil | 마지막 기름 | El último aceite | 最後的燈油
y: The lamp's running low. | 등불 기름이 떨어져 가요. | A la lámpara le queda poco. | 燈油快用完了。
s: I have put in the oil from my own stove. I shall wear a second waistcoat. | 제 난로의 기름을 넣었습니다. 조끼를 하나 더 껴입겠습니다. | He puesto el aceite de mi propia estufa. Me pondré un segundo chaleco. | 我把自家暖爐的油加進去了。我會多穿一件背心。
y: Corvin, it's December. | 코르빈 씨, 지금 12월이에요. | Corvin, estamos en diciembre. | 柯爾文，現在是十二月耶。
s: I am told that I shall have company. I expect to be quite warm. | 함께할 사람이 있을 거라고 들었습니다. 꽤 따뜻할 것 같습니다. | Me dicen que tendré compañía. Espero estar bastante calentito. | 聽說會有人陪我。我想應該會挺暖和的。
[MSG;spcs2_8_2_u]

room 8y
title Two thumbs | 엄지 두 개 | Dos pulgares | 兩個大拇指
y: She likes the mitten. She says the extra thumb is for emergencies. | 그 애가 장갑을 마음에 들어 해요. 남는 엄지는 비상용이래요. | Le gusta la manopla. Dice que el pulgar de más es para emergencias. | 她很喜歡那隻手套。她說多出來的大拇指是緊急備用的。
g: sensible child | 똑똑한 애 | niña sensata | 懂事的孩子
@500 [MSG;spcy2_8_2_u]
story Rehearsing | 연습 | Ensayo | 排練
[Bg;greenhouse]
y: \std\y\0\5\m Would you like to... no. There's a dinner, and... no. | \std\y\0\5\m 혹시... 아니야. 저녁 식사가 있는데... 아니야. | \std\y\0\5\m ¿Te gustaría...? no. Hay una cena, y... no. | \std\y\0\5\m 你想不想……不對。有個晚餐，然後……不對。
> He is saying it to a leek. You go out, and come in again more loudly. | 그는 대파에게 말하고 있다. 당신은 밖으로 나갔다가, 이번엔 더 요란하게 들어온다. | Se lo está diciendo a un puerro. Sales, y vuelves a entrar haciendo más ruido. | 他在對一根韭蔥說話。你走出去，再大聲一點走進來。

room 8j
title Over the strait | 해협 너머 | Sobre el estrecho | 飛越海峽
h: She is a mile out and has not screamed once. I am almost disappointed. | 1마일이나 나갔는데 비명 한 번 안 질렀어. 좀 서운할 지경이구나. | Está a kilómetro y medio y no ha gritado ni una vez. Casi me decepciona. | 她飛出去一英里了，一次都沒尖叫。我幾乎有點失望。
g: shes got a line on him | 배에 줄 걸었음 | le ha echado un cabo | 她把繩子拋到他那裡了
@500 [MSG;spcj2_8_u]
story Towing | 예인 | Remolque | 拖航
[Bg;open_sky]
j: \std\j\0\4\m Don't look down. I looked down. It's all SEA. | \std\j\0\4\m 밑에 보지 마. 나 봤어. 전부 바다야!! | \std\j\0\4\m No mires abajo. He mirado abajo. Es todo MAR. | \std\j\0\4\m 別往下看。我看了。全都是海！！
j: \exp\j\0\1 Keep hold of my scarf and I can do this all day. | \exp\j\0\1 내 목도리만 잡고 있어 주면 하루 종일이라도 할 수 있어. | \exp\j\0\1 Agárrame la bufanda y puedo pasarme así todo el día. | \exp\j\0\1 只要你抓著我的圍巾，我可以這樣飛一整天。

room 9
title Landfall | 상륙 | Tierra a la vista | 靠岸
j: HE'S IN!! He's IN!! | 들어왔다!! 들어왔어!! | ¡¡YA ESTÁ!! ¡¡HA LLEGADO!! | 進港了！！他進港了！！
g: she signed. in crayon | 그 애가 서명했음. 크레용으로 | ha firmado. con cera | 她簽名了。用蠟筆
j: So why isn't it SNOWING?? | 그럼 왜 눈이 안 와?? | ¿¿Y entonces por qué no NIEVA?? | 那為什麼還沒下雪？？
@500 [MSG;spcd2_9_4_g]
story The lid | 뚜껑 | La tapa | 蓋子
[Bg;harbour]
> The crate stands open on the quay. The snow looks at all the faces, and waits to be sure. | 상자는 부두 위에 열린 채 놓여 있다. 눈은 모든 얼굴을 둘러보며, 확신이 설 때까지 기다린다. | La caja está abierta en el muelle. La nieve mira todas las caras y espera a estar segura. | 箱子在碼頭上敞開著。雪看著每一張臉，等到確定了才動。

room 9h
title By dusk | 해 질 녘까지 | Al anochecer | 天黑之前
v: Tied up at dusk, to the minute. Who called it? | 해 질 녘 정각에 배를 댔소. 누가 맞혔지? | Amarrado al anochecer, clavado. ¿Quién lo ha predicho? | 天黑時靠岸，分秒不差。是誰報準的？
h: I did, Captain. Kindly do not spread it about. | 나란다, 선장. 부디 소문내지 말아 다오. | Yo, capitán. Tenga la bondad de no ir contándolo. | 是我，船長。請別到處張揚。
@500 [MSG;spch2_9_2_v]
story Her cue | 그녀의 신호 | Su pie de entrada | 她的提示
[Bg;harbour]
h: \std\h\1\1\m It only wants a cue. Stand by me, my barometer. I have stage fright. | \std\h\1\1\m 신호만 있으면 된단다. 내 곁에 있어 주렴, 나의 기압계야. 무대 공포증이 왔구나. | \std\h\1\1\m Solo le falta el pie. Quédate a mi lado, barómetro mío. Tengo miedo escénico. | \std\h\1\1\m 只差一個提示。待在我身邊，我的氣壓計。我怯場了。

room 9g
title Down the fog road | 안개 길을 따라 | Por el camino de niebla | 沿著霧之路
y: He rowed straight down the middle of it. He says it smelled of biscuits. | 그분이 안개 길 한가운데로 곧장 노를 저어 오셨대요. 비스킷 냄새가 났대요. | Vino remando justo por el centro. Dice que olía a galletas. | 他沿著正中間一路划過來。他說聞起來有餅乾味。
s: I shall overlook the use of office fog. Regards, Corvin. | 센터 안개를 사용한 건 눈감아 드리겠습니다. 코르빈 드림. | Pasaré por alto el uso de niebla de la Oficina. Atentamente, Corvin. | 挪用本處霧氣一事，我就不追究了。柯爾文敬上。
@500 [MSG;spcg2_9_1_s]
story Rolling it up | 걷어 말기 | Enrollándola | 捲起來
[Bg;harbour]
g: \std\g\0\1\m take that end | \std\g\0\1\m 그쪽 끝 잡아 | \std\g\0\1\m coge ese extremo | \std\g\0\1\m 拿著那頭
g: walk towards me | 나한테 걸어와 | camina hacia mí | 朝我走過來

room 9s
title Signed for | 수령 완료 | Firmado | 已簽收
g: receipt is signed | 수령증 서명됐음 | el recibo está firmado | 收據簽好了
j: Corvin's got something in his eye!! BOTH eyes!! | 코르빈 눈에 뭐 들어갔대!! 두 눈 다!! | ¡¡A Corvin se le ha metido algo en el ojo!! ¡¡En LOS DOS!! | 柯爾文眼睛進東西了！！兩隻眼睛都是！！
@500 [MSG;spcs2_9_1_j]
story Duplicate | 사본 | Duplicado | 副本
[Bg;office]
s: \std\s\0\1\m She has drawn me on the back. I appear to be an egg. | \std\s\0\1\m 그 아이가 뒷면에 제 그림을 그렸습니다. 저는 달걀인 모양입니다. | \std\s\0\1\m Me ha dibujado en el dorso. Parece que soy un huevo. | \std\s\0\1\m 她在背面畫了我。我看起來像一顆蛋。
s: There is somebody beside the egg. I believe that it is you. | 달걀 옆에 누가 있습니다. 보호자님인 것 같습니다. | Hay alguien al lado del huevo. Creo que es usted. | 蛋旁邊還有一個人。我想那是您。

room 9y
title Home | 집으로 | En casa | 回家
h: The child has been picked up and whirled. I have seen it done worse at the opera. | 아이가 번쩍 들려서 빙글빙글 돌았단다. 오페라에서도 그보다 못한 장면을 봤지. | Han levantado a la niña y le han dado vueltas en el aire. En la ópera lo he visto hacer peor. | 那孩子被抱起來轉圈圈。我在歌劇裡看過演得更差的。
j: and Pellaro's put on a TIE!! who's THAT for!! | 그리고 펠라로가 넥타이 맸어!! 누구 보라고!! | ¡¡y Pellaro se ha puesto CORBATA!! ¡¡para QUIÉN será!! | 而且佩拉羅打領帶了！！是要給誰看的！！
[MSG;spcy2_9_1_h]

room 9j
title Soft landing | 사뿐한 착륙 | Aterrizaje suave | 輕輕降落
s: Mirelka has landed. On the ground, and on purpose. | 미렐카가 착륙했습니다. 땅 위에, 그것도 의도적으로. | Mirelka ha aterrizado. En tierra, y a propósito. | 米蕾卡降落了。降在地上，而且是故意的。
y: She's asking if you saw. She's asked four times. | 봤냐고 물어봐요. 벌써 네 번째예요. | Pregunta si lo has visto. Lo ha preguntado cuatro veces. | 她在問你有沒有看到。已經問四次了。
[MSG;spcj2_9_1_y]

room 10h
title Beginners, please | 첫 장면 배우들, 입장 | Primeros actores, a escena | 開場演員請就位
h: The gallery, my barometer. Bring a coat and low expectations. | 위층 관람석으로 오렴, 나의 기압계야. 외투랑 낮은 기대치를 챙기고. | Al gallinero, barómetro mío. Trae abrigo y pocas expectativas. | 到頂層樓座來，我的氣壓計。帶件外套，期望放低一點。

room 10g
title come up | 올라와 | sube | 上來
g: im on the roof | 나 지붕 위 | estoy en el tejado | 我在屋頂上
g: yes. outside | 응. 밖에 | sí. fuera | 對。外面

room 10s
title After hours | 업무 시간 후 | Fuera de horario | 下班之後
s: The office is closed. I am nevertheless in it, and should welcome a caller. Regards, Corvin. | 센터는 문을 닫았습니다. 그럼에도 저는 안에 있으며, 방문객을 환영합니다. 코르빈 드림. | La Oficina está cerrada. Aun así, yo estoy dentro, y una visita sería bienvenida. Atentamente, Corvin. | 本處已經休息。不過我仍在裡面，歡迎來訪。柯爾文敬上。

room 10y
title There's a dinner | 저녁 식사가 있어요 | Hay una cena | 有晚餐喔
y: There's a dinner. It's in the greenhouse. It's only got two chairs, sorry. | 저녁 식사가 있어요. 온실에서요. 의자가 두 개뿐이에요, 죄송해요. | Hay una cena. Es en el invernadero. Solo tiene dos sillas, perdona. | 有晚餐喔。在溫室裡。只有兩張椅子，抱歉。

room 10j
title One more flight | 한 번 더 비행 | Un vuelo más | 再飛一次
j: There's a bit of fuel left!! Want to see it from ABOVE?? | 연료가 조금 남았어!! 위에서 볼래?? | ¡¡Queda un poco de combustible!! ¿¿Quieres verlo desde ARRIBA?? | 燃料還剩一點！！要不要從上面看？？

room 10
title All hands | 전원 무사 | Todos en tierra | 全員到齊
s: All hands are ashore, and dinner is served. There is a place laid for you. Regards, all of us. | 모두 무사히 뭍에 올랐고, 저녁 식사가 준비되었습니다. 보호자님 자리도 마련해 두었습니다. 저희 모두 드림. | Todos están en tierra, y la cena está servida. Hay un cubierto puesto para usted. Atentamente, todos nosotros. | 全員都已上岸，晚餐也上桌了。我們替您留了位子。全體同仁敬上。

room 10b
title An empty place | 빈자리 | Un sitio vacío | 空著的位子
s: We have seen very little of you. Your plate is in the oven. Regards, Corvin. | 보호자님 얼굴을 거의 못 뵈었습니다. 접시는 오븐에 넣어 두었습니다. 코르빈 드림. | Le hemos visto muy poco. Su plato está en el horno. Atentamente, Corvin. | 我們很少見到您。您的那盤菜放在烤箱裡。柯爾文敬上。

script spchge voices=spchge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
h: \std\h\1\1\m Tonight: snow. | \std\h\1\1\m 오늘 밤: 눈. | \std\h\1\1\m Esta noche: nieve. | \std\h\1\1\m 今晚：下雪。
> And it does, on the word, all over the island. | 그리고 그 말이 떨어지자마자, 온 섬에 눈이 내린다. | Y nieva, en cuanto lo dice, por toda la isla. | 話音剛落，全島便下起雪來。
h: \exp\h\0\6 Twice in one day. You are ruining my reputation, and I want you to go on. | \exp\h\0\6 하루에 두 번이나. 네가 내 명성을 망치고 있구나. 계속 그래 다오. | \exp\h\0\6 Dos veces en un día. Estás arruinando mi reputación, y quiero que sigas. | \exp\h\0\6 一天說中兩次。你正在毀掉我的名聲，而我希望你繼續。
[GameOver;xgood]

script spcgge voices=spcgge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> The snow comes down on a knitted cap that has not been outdoors since spring. | 봄 이후로 바깥에 나온 적 없는 털모자 위로 눈이 내린다. | La nieve cae sobre un gorro de punto que no ha salido al aire libre desde la primavera. | 雪落在一頂從春天起就沒出過門的毛線帽上。
g: \std\g\0\4\m oh | \std\g\0\4\m 아 | \std\g\0\4\m oh | \std\g\0\4\m 噢
g: \exp\g\0\6 better than pretending. stay | \exp\g\0\6 척하는 것보다 낫네. 있어 | \exp\g\0\6 mejor que fingir. quédate | \exp\g\0\6 比假裝好。留下來
[GameOver;xgood]

script spcsge voices=spcsge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> The window fills with white. Corvin notes the time, and then puts down his pen. | 창문이 하얗게 채워진다. 코르빈은 시각을 적고는 펜을 내려놓는다. | La ventana se llena de blanco. Corvin anota la hora, y luego deja la pluma. | 窗戶被白色填滿。柯爾文記下時間，然後放下了筆。
s: \std\s\0\1\m I have a card for you. I could not think how to sign it, as "regards" seemed insufficient. | \std\s\0\1\m 드릴 카드가 있습니다. 서명을 어떻게 해야 할지 몰랐습니다. '드림'으로는 부족한 것 같아서요. | \std\s\0\1\m Tengo una tarjeta para usted. No sabía cómo firmarla, porque «atentamente» me parecía insuficiente. | \std\s\0\1\m 我有張卡片要給您。我不知道該怎麼署名，因為「敬上」似乎不夠。
[GameOver;xgood]

script spcyge voices=spcyge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> Snow settles on the greenhouse, pane by pane, until it is a lantern with two people in it. | 온실 유리창마다 눈이 내려앉고, 온실은 두 사람이 든 등불이 된다. | La nieve se posa en el invernadero, cristal a cristal, hasta que es un farol con dos personas dentro. | 雪一片片落在溫室的玻璃上，直到溫室變成一盞裡面坐著兩個人的燈籠。
y: \std\y\0\6\m The bulbs will sleep now. I don't think I shall. I'm too pleased. | \std\y\0\6\m 이제 구근들은 잠들 거예요. 저는 못 잘 것 같아요. 너무 기뻐서요. | \std\y\0\6\m Los bulbos dormirán ahora. Yo no creo que pueda. Estoy demasiado contento. | \std\y\0\6\m 球根們現在要睡了。我大概睡不著。我太開心了。
[GameOver;xgood]

script spcjge voices=spcjge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> You tip the crate together. From above, snow looks like the island coming up to meet you. | 둘이 함께 상자를 기울인다. 위에서 보면, 눈은 섬이 당신을 맞으러 올라오는 것 같다. | Volcáis la caja entre los dos. Desde arriba, la nieve parece la isla subiendo a tu encuentro. | 你們一起把箱子傾倒。從上面看，雪就像整座島升上來迎接你。
j: \std\j\0\6\m I'm not working next Christmas. I'm going to be in one of the windows. Yours, if that's all right. | \std\j\0\6\m 내년 크리스마스엔 일 안 할 거야. 창문 안쪽에 있을 거야. 괜찮으면, 네 집 창문. | \std\j\0\6\m La próxima Navidad no trabajo. Voy a estar detrás de una de las ventanas. La tuya, si te parece bien. | \std\j\0\6\m 明年聖誕節我不上班。我要待在某扇窗戶裡面。你家的，如果可以的話。
[GameOver;xgood]

script spcdge voices=spcdge_* download=spc

room 0
story
[Bg;spc_crate]
> Mizzle gives the snow a nudge, and up it goes, and down it comes. | 미즐이 눈을 살짝 밀자, 눈이 올라갔다가 내려온다. | Mizzle le da un empujoncito a la nieve, y arriba que va, y abajo que viene. | 濛濛輕輕推了雪一下，雪飛上去，又落下來。
s: \std\s\0\1\l One snowfall, delivered. | \std\s\0\1\l 눈 한 차례, 배달 완료. | \std\s\0\1\l Una nevada, entregada. | \std\s\0\1\l 降雪一場，送達。
j: \std\j\1\1\r And one SNOWBALL, Corvin, DUCK!! | \std\j\1\1\r 그리고 눈뭉치 하나!! 코르빈, 피해!! | \std\j\1\1\r ¡¡Y una BOLA DE NIEVE, Corvin, AGÁCHATE!! | \std\j\1\1\r 還有一顆雪球！！柯爾文，快躲！！
> Dinner is cold by the time that anybody goes in. It is the best that you have ever had. | 누군가 안으로 들어갈 즈음엔 저녁이 다 식어 있다. 당신이 먹어 본 것 중 최고의 저녁이다. | Cuando alguien entra por fin, la cena está fría. Es la mejor que has tomado nunca. | 等有人進屋時，晚餐早已涼了。那是你吃過最棒的一頓。
[GameOver;xgood]

script spcdbe voices=spcdbe_* download=spc

room 0
story
[Bg;harbour]
> The boat is home, and that is the main thing. But the snow waited for one more face, and in the end it fell as rain. | 배는 돌아왔고, 그게 가장 중요하다. 하지만 눈은 한 사람의 얼굴을 더 기다리다가, 끝내 비가 되어 내렸다. | El barco está en casa, y eso es lo principal. Pero la nieve esperó una cara más, y al final cayó en forma de lluvia. | 船回來了，這才是最重要的。但雪還在等一張臉，最後化成了雨落下。
s: \std\s\0\2\m There is always next year. I shall keep the crate. | \std\s\0\2\m 내년도 있습니다. 상자는 보관해 두겠습니다. | \std\s\0\2\m Siempre hay un año que viene. Guardaré la caja. | \std\s\0\2\m 總還有明年。箱子我會留著。
[GameOver;xbad]

script spcube voices=spcube_* download=spc

room 0
story
[Bg;radio_mast]
u: \std\u\0\0\m You came back. Nobody... comes back. Shall I read... the next one? | \std\u\0\0\m 돌아오셨군요. 아무도... 돌아오지 않는데. 다음 예보를... 읽어 드릴까요? | \std\u\0\0\m Ha vuelto. Nadie... vuelve. ¿Le leo... el siguiente? | \std\u\0\0\m 您回來了。從來沒有人……回來。要我唸……下一則嗎？
> You listen to one more forecast, and one more. When you look up, the snow has come and gone, and there are crocuses. | 당신은 예보 하나를 더 듣고, 또 하나를 더 듣는다. 고개를 들었을 때, 눈은 왔다가 가 버렸고 크로커스가 피어 있다. | Escuchas un pronóstico más, y otro. Cuando levantas la vista, la nieve ha venido y se ha ido, y hay azafranes. | 你又聽了一則預報，再一則。抬起頭時，雪已經來了又走，番紅花都開了。
[GameOver;xbad]

calls spc2r download=spc

call 1_3_s
? Hello? | 여보세요? | ¿Diga? | 喂？
  s: This is not an emergency. It is a seasonal greeting. | 비상 상황은 아닙니다. 계절 인사입니다. | No es una emergencia. Es una felicitación de temporada. | 這不是緊急狀況。是節日問候。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  s: It was not an emergency. It was a seasonal greeting. | 비상 상황은 아니었습니다. 계절 인사였습니다. | No era una emergencia. Era una felicitación de temporada. | 那不是緊急狀況。是節日問候。
end
s: That concludes it. Regards, Corvin. | 이상입니다. 코르빈 드림. | Eso es todo. Atentamente, Corvin. | 以上。柯爾文敬上。

call 2_5_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: Quick, what's the opposite of seasick? | 빨리, 뱃멀미의 반대말이 뭐야? | Rápido, ¿qué es lo contrario de mareada? | 快，暈船的相反是什麼？
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  j: I needed to know the opposite of seasick!! | 뱃멀미의 반대말을 알아야 했다고!! | ¡¡Necesitaba saber lo contrario de mareada!! | 我得知道暈船的相反是什麼！！
end
j: Because I want to be THAT by sunrise. | 해 뜰 때까지 그게 되고 싶으니까!! | Porque quiero ser ESO antes del amanecer. | 因為我想在日出前變成那樣！！

call 3_5_h
? Hello? | 여보세요? | ¿Diga? | 喂？
  h: I need a really impossible forecast. | 정말 불가능한 예보가 하나 필요하구나. | Necesito un pronóstico verdaderamente imposible. | 我需要一則真正不可能的預報。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  h: I was in want of an impossible forecast. | 불가능한 예보가 하나 필요했단다. | Me hacía falta un pronóstico imposible. | 我正缺一則不可能的預報。
end
h: Locusts! Of course. You inspire me merely by breathing. | 메뚜기 떼! 그래, 그거야. 넌 숨만 쉬어도 내게 영감을 주는구나. | ¡Langostas! Claro. Me inspiras con solo respirar. | 蝗蟲！當然。你光是呼吸就能給我靈感。

call 4_6_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: got you a present | 선물 샀음 | te tengo un regalo | 給你買了禮物
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: yes. got you a present | 응. 선물 샀음 | sí. te tengo un regalo | 嗯。給你買了禮物
end
g: its a jar. act surprised | 병이야. 놀란 척해 | es un tarro. pon cara de sorpresa | 是罐子。裝驚訝

call 5_7_y
? Hello? | 여보세요? | ¿Diga? | 喂？
  y: I'm doing the sprouts. I thought you might like to hear. | 방울양배추 손질 중이에요. 듣고 싶어 하실 것 같아서요. | Estoy con las coles de Bruselas. He pensado que te gustaría oírlo. | 我在處理球芽甘藍。想說你可能會想聽。
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  y: It was only the sprouts. I wanted company. | 방울양배추 때문이었어요. 말동무가 필요해서요. | Solo eran las coles. Quería compañía. | 只是球芽甘藍而已。我想要有人陪。
end
y: I put a little cross in each one, and then I say sorry. | 하나하나 작게 십자 칼집을 내고, 그다음엔 미안하다고 해요. | Les hago una crucecita a cada una, y luego les pido perdón. | 我在每一顆上劃個小十字，然後跟它說對不起。

call 8g_10_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: hands still cold? | 손 아직 차가워? | ¿sigues con las manos frías? | 手還冷嗎？
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: wondered about your hands | 네 손이 궁금했음 | me preguntaba por tus manos | 想知道你的手怎樣
end
g: mine arent. odd | 내 건 안 차가움. 이상하지 | las mías no. qué raro | 我的不冷。怪了

call 9h_10_h
? Hello? | 여보세요? | ¿Diga? | 喂？
  h: Tell me that I shall be marvellous. | 내가 멋지게 해낼 거라고 말해 다오. | Dime que estaré maravillosa. | 告訴我，我會很精彩。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  h: I needed telling that I shall be marvellous. | 내가 멋지게 해낼 거라는 말을 들어야 했단다. | Necesitaba que me dijeran que estaré maravillosa. | 我需要有人告訴我，我會很精彩。
end
h: No, do not. Just be where I can see you. | 아니, 말하지 마라. 그냥 내가 볼 수 있는 곳에 있어 다오. | No, no lo digas. Solo ponte donde pueda verte. | 不，別說。只要待在我看得到的地方就好。

call 8s_8_u
? Hello? | 여보세요? | ¿Diga? | 喂？
  u: The old man... keeps a good light. | 그 노인은... 불을 잘 지킵니다. | El viejo... mantiene bien la luz. | 那位老人……把燈守得很好。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  u: I only... wished to say. He keeps a good light. | 그저... 말씀드리고 싶었습니다. 그분은 불을 잘 지킵니다. | Solo... quería decirlo. Mantiene bien la luz. | 我只是……想說一聲。他把燈守得很好。
end
u: Tell him... somebody noticed. | 그분께... 누군가 알아봤다고... 전해 주십시오. | Dígale... que alguien se ha dado cuenta. | 請告訴他……有人注意到了。

call 9s_10_s
? Hello? | 여보세요? | ¿Diga? | 喂？
  s: A point of order. Do you care for pickle? | 의사 진행 발언입니다. 피클을 좋아하십니까? | Una cuestión de orden. ¿Le gustan los encurtidos? | 程序問題。您喜歡醃菜嗎？
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  s: On a point of order. Do you care for pickle? | 의사 진행 발언 때문이었습니다. 피클을 좋아하십니까? | Por una cuestión de orden. ¿Le gustan los encurtidos? | 為了一個程序問題。您喜歡醃菜嗎？
end
s: I ask with a view to future years. | 앞으로 해마다를 염두에 두고 여쭙는 겁니다. | Lo pregunto con vistas a los años venideros. | 我是為了往後的每一年而問的。

call 8y_10_y
? Hello? | 여보세요? | ¿Diga? | 喂？
  y: Would you like to... oh, you're really there. | 혹시... 아, 진짜 받으셨네요. | ¿Te gustaría...? Oh, sí que estás ahí. | 你願不願意……啊，你真的接了。
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  y: I did, and I was so relieved when you didn't answer. | 네, 했어요. 안 받으셔서 얼마나 안심했는지 몰라요. | Sí, y me quedé tan aliviado cuando no contestaste. | 對，你沒接的時候我好鬆一口氣。
end
y: I'll put it in writing. I'm better in writing. | 글로 쓸게요. 전 글이 더 나아요. | Te lo pondré por escrito. Se me da mejor por escrito. | 我寫下來給你。我用寫的比較好。

call 8j_10_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: I flew over the SEA!! | 나 바다 위를 날았어!! | ¡¡He volado sobre el MAR!! | 我飛過海了！！
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  j: Only eleven times!! I flew over the SEA!! | 열한 번밖에 안 걸었어!! 나 바다 위를 날았다고!! | ¡¡Solo once veces!! ¡¡He volado sobre el MAR!! | 才打了十一次！！我飛過海了！！
end
j: That's all. I'll be ringing again in a minute to say it again. | 그게 다야. 조금 있다가 또 말하려고 다시 전화할 거야. | Eso es todo. Te volveré a llamar dentro de un minuto para decírtelo otra vez. | 就這樣。等一下我會再打來再說一次。

texts spc_text_message

text spcd2_2_j
j: MERRY CHRISTMAS wake UP | 메리 크리스마스!! 일어나!! | FELIZ NAVIDAD despierta YA | 聖誕快樂！！起床！！

text spcd2_3_y
y: We've found whose snow it is. She's six and she won't come in. | 누구 눈인지 찾았어요. 여섯 살인데 안으로 들어오려고 하질 않아요. | Hemos descubierto de quién es la nieve. Tiene seis años y no quiere entrar. | 我們找到雪的主人了。她六歲，怎麼都不肯進屋。

text spcd2_4_h
h: I have forecast locusts. Do not be alarmed; it is a kind of prayer. | 메뚜기 떼를 예보했단다. 놀라지 마라. 일종의 기도니까. | He pronosticado langostas. No te alarmes; es una especie de plegaria. | 我預報了蝗蟲。別緊張，那是一種祈禱。

text spcd2_5_s
s: Dinner is postponed. Your appetite is requested to wait. Regards, Corvin. | 저녁 식사가 연기되었습니다. 식욕은 잠시 대기해 주시기 바랍니다. 코르빈 드림. | La cena se aplaza. Se ruega a su apetito que espere. Atentamente, Corvin. | 晚餐延後。敬請您的食慾稍候。柯爾文敬上。

text spcd2_6_g
g: saw a speck | 점 하나 보임 | he visto un puntito | 看到一個小點

text spcd2_8_1_y
y: There's one snowball left. I'm keeping it in the shade. | 눈뭉치가 하나 남았어요. 그늘에 두고 있어요. | Queda una bola de nieve. La tengo a la sombra. | 還剩一顆雪球。我把它放在陰涼處。

text spcd2_8_2_s
s: The snow is now a small item. Please attend. Regards, Corvin. | 눈이 이제 작은 물품이 되었습니다. 와 주십시오. 코르빈 드림. | La nieve es ahora un objeto pequeño. Le ruego que venga. Atentamente, Corvin. | 雪現在成了一件小物品。請前來。柯爾文敬上。

text spcd2_9_1_g
g: boat is in | 배 들어옴 | el barco ha llegado | 船進港了

text spcd2_9_2_h
h: You have missed the reunion. I wept enough for both of us. | 재회 장면을 놓쳤구나. 내가 둘 몫으로 충분히 울었다. | Te has perdido el reencuentro. Yo lloré por los dos. | 你錯過了重逢的場面。我替我們倆哭夠了。

text spcd2_9_3_j
j: HE'S HOME where ARE you | 돌아왔어!! 너 어디야!! | YA ESTÁ EN CASA dónde ESTÁS | 他回來了！！你在哪！！

text spcg2_8_2_g
g: fog road worked. thanks | 안개 길 통했음. 고마워 | el camino de niebla funcionó. gracias | 霧路成功了。謝了

text spcs2_8_2_s
s: I have two waistcoats on and am in good spirits. Regards, Corvin. | 조끼를 두 벌 껴입었고, 기분은 좋습니다. 코르빈 드림. | Llevo dos chalecos puestos y estoy de buen ánimo. Atentamente, Corvin. | 我穿了兩件背心，心情很好。柯爾文敬上。

text spcy2_8_1_y
y: I've got something to ask you later. It isn't about leeks. | 나중에 물어볼 게 있어요. 대파 얘기는 아니에요. | Luego tengo que preguntarte algo. No es sobre puerros. | 晚點有件事想問你。跟韭蔥無關。

text spcj2_9_3_j
j: did you SEE me land | 나 착륙하는 거 봤어?? | ¿me VISTE aterrizar? | 你有看到我降落嗎？？

text spch2_9_1_h
h: I was right, and the roof is still on. Come and look at it with me. | 내가 맞혔는데 지붕도 멀쩡하구나. 와서 같이 보자. | Acerté, y el tejado sigue en su sitio. Ven a verlo conmigo. | 我說中了，屋頂還在。來跟我一起看。

texts spc_text_message_mc_answered

text spc1_1_1_y
y: Thank you for coming to see the crate. I think it noticed. | 상자 보러 와 줘서 고마워요. 상자도 알아챈 것 같아요. | Gracias por venir a ver la caja. Creo que se ha dado cuenta. | 謝謝你來看箱子。我想它有感覺到。

texts spc_text_message_mc_answered

text spcd2_1_u
u: Merry... Christmas. Is that still... what one says? | 메리... 크리스마스. 요즘도... 그렇게 말합니까? | Feliz... Navidad. ¿Todavía... se dice así? | 聖誕……快樂。現在還……這樣說嗎？

text spcd2_4_2_u
u: You listened. Stay... for the next one. | 들어 주셨군요. 다음 예보까지... 있어 주십시오. | Ha escuchado. Quédese... para el siguiente. | 您聽了。請留下來……聽下一則。

text spcd2_1_1_g
g: crate's listening to the mast | 상자가 송신탑 소리 듣는 중 | la caja escucha la antena | 箱子在聽電塔

text spcd2_1_2_s
s: Dear {0}, I have stayed up. It is the first Christmas in forty years that the lamp and I have had company. Regards, Corvin. | {0} 님께. 밤을 새웠습니다. 등불과 제가 사십 년 만에 처음으로 혼자가 아닌 크리스마스입니다. 코르빈 드림. | A la atención de {0}: he pasado la noche en vela. Es la primera Navidad en cuarenta años en que la lámpara y yo tenemos compañía. Atentamente, Corvin. | {0}台鑒：我守了一夜。四十年來，這是燈和我第一次有人作伴的聖誕節。柯爾文敬上。

text spcd2_2_1_j
j: fuel: FULL. I wrote it on my hand so I'd believe it | 연료: 가득!! 믿기지 않아서 손에 적어 놨어 | combustible: LLENO. me lo he escrito en la mano para creérmelo | 燃料：滿的！！我寫在手上，好讓自己相信

text spcd2_3_1_y
y: She's told me the boat's name four times. The Patience. She says it's because her dad has a lot of it. | 그 애가 배 이름을 네 번이나 말해 줬어요. 페이션스호. 아빠가 참을성이 많아서 그런 이름이래요. | Me ha dicho cuatro veces el nombre del barco. El Patience. Dice que es porque su padre tiene mucha paciencia. | 她跟我說了四次船的名字。忍耐號。她說是因為她爸爸很有耐心。

text spcd2_4_1_j
j: packed a frog umbrella. in CASE she's right for once | 개구리용 우산 챙겼어. 혹시 이번엔 맞을까 봐!! | he metido un paraguas para ranas. por si por una vez ACIERTA | 我帶了一把防青蛙的傘。萬一她這次報對了呢！！

text spcd2_5_1_y
y: The nut roast is in a low oven. Holmwyck is in front of the low oven. I've put a chair between them. | 견과 구이는 약불 오븐에 들어 있어요. 홈윅 선배님은 그 오븐 앞에 계시고요. 그 사이에 의자를 하나 놔뒀어요. | El asado de nueces está en el horno, a fuego lento. Holmwyck está delante del horno. He puesto una silla en medio. | 堅果烤餅在小火的烤箱裡。霍姆威克守在烤箱前面。我在他們中間放了一張椅子。

text spcd2_6_1_h
h: I maintain that it is a critic, my barometer. Pray that I am wrong, as usual. | 나는 그게 평론가라고 우기련다, 나의 기압계야. 늘 그렇듯 내가 틀리길 빌어 주렴. | Sostengo que es un crítico, barómetro mío. Reza para que me equivoque, como siempre. | 我堅持那是個劇評家，我的氣壓計。祈禱我跟往常一樣報錯吧。

text spcd2_7_1_j
j: he waved the oar at ME. I waved the whole BALLOON | 그 사람이 나한테 노를 흔들었어. 나는 열기구를 통째로 흔들었지!! | me ha saludado con el remo. yo le he saludado con el GLOBO entero | 他對我揮槳。我整個熱氣球都在揮！！

text spcd2_7_u
u: Patience... nearly home. Wind... fair. | 페이션스호... 거의 다 왔습니다. 바람은... 순풍. | Patience... ya casi en casa. Viento... favorable. | 忍耐號……快到家了。風向……順風。

text spch2_7_1_y
y: Still nothing's fallen down. I've checked the greenhouse twice. | 아직도 아무것도 안 무너졌어요. 온실도 두 번 확인했어요. | Sigue sin caerse nada. He revisado el invernadero dos veces. | 還是什麼都沒塌。我把溫室檢查了兩遍。

text spcd2_8_4_g
g: i want it | 내가 원함 | yo la quiero | 我想要
g: said it out loud | 소리 내서 말함 | lo dije en alto | 大聲說出來了

text spcd2_8_3_u
u: Snow... wanted by many. Outlook... good. | 많은 이가... 바라는 눈. 전망은... 좋음. | Nieve... deseada por muchos. Previsión... buena. | 被許多人……期盼的雪。展望……良好。

text spch2_8_u
u: A correct forecast... is a lonely thing. Go to her. | 맞는 예보란... 외로운 법입니다. 그분께 가 보십시오. | Un pronóstico acertado... es algo solitario. Vaya con ella. | 報準的預報……是寂寞的。請去她身邊吧。

text spcg2_8_2_u
u: I heard the bell... all the way down. Thank you... for the road. | 종소리가... 길 끝까지 들렸습니다. 길을 내 주셔서... 고맙습니다. | Oí la campana... hasta el final. Gracias... por el camino. | 我聽見鐘聲……一路傳到底。謝謝……這條路。

text spcs2_8_2_u
u: The lamp... is the brightest... in forty years. | 등불이... 사십 년 만에... 가장 밝습니다. | La lámpara... es la más brillante... en cuarenta años. | 這盞燈……是四十年來……最亮的。

text spcy2_8_2_u
u: Someone is... rehearsing. Say yes... I would have. | 누군가... 연습하고 있군요. 그렇다고... 대답해 주십시오. 저라면 그랬을 겁니다. | Alguien está... ensayando. Diga que sí... Yo lo habría dicho. | 有人……在排練。請答應……換作我，會答應的。

text spcj2_8_u
u: Balloon... over the strait. Visibility... good. She will... make it. | 해협 위... 열기구 한 대. 시정... 양호. 그녀는... 해낼 겁니다. | Globo... sobre el estrecho. Visibilidad... buena. Lo... conseguirá. | 海峽上空……一顆熱氣球。能見度……良好。她會……成功的。

text spcd2_9_4_g
g: crayon was on the quay | 크레용 부두에 있었음 | la cera, en el muelle | 蠟筆掉在碼頭上
g: kept it | 챙겨 둠 | me la he guardado | 我收起來了

text spch2_9_2_v
v: Tide and Torvane, both on time. First for everything. | 물때도 토르베인도 제때 왔소. 뭐든 처음이 있는 법이지. | La marea y Torvane, las dos puntuales. Siempre hay una primera vez. | 潮水和托爾雯都準時到了。凡事總有第一次。

text spcg2_9_1_s
s: Dear {0}, I have entered the office fog as "Lent, and returned with interest". Regards, Corvin. | {0} 님께. 센터 안개는 '대여 후 이자를 붙여 반환됨'으로 기록했습니다. 코르빈 드림. | A la atención de {0}: he anotado la niebla de la Oficina como «Prestada, y devuelta con intereses». Atentamente, Corvin. | {0}台鑒：本處的霧已登記為「出借，連本帶利歸還」。柯爾文敬上。

text spcs2_9_1_j
j: Corvin says it's HAY FEVER. in DECEMBER | 코르빈은 꽃가루 알레르기래!! 12월에!! | Corvin dice que es ALERGIA AL POLEN. en DICIEMBRE | 柯爾文說是花粉症！！在十二月！！

text spcy2_9_1_h
h: Pellaro is wearing a tie, my barometer. I forecast nothing whatever. I am holding my breath. | 펠라로가 넥타이를 맸단다, 나의 기압계야. 이번엔 아무것도 예보하지 않으마. 숨을 죽이고 있을 뿐이야. | Pellaro lleva corbata, barómetro mío. No pronostico nada de nada. Estoy conteniendo el aliento. | 佩拉羅打了領帶，我的氣壓計。這次我什麼都不預報。我正屏住呼吸。

text spcj2_9_1_y
y: She's kissed the ground. Then the balloon. Then me, on the hat, which I'll allow. | 미렐카가 땅에 입을 맞췄어요. 그다음엔 열기구에. 그다음엔 제 모자에요. 그 정도는 봐줄게요. | Ha besado el suelo. Luego el globo. Luego a mí, en el sombrero, cosa que le permito. | 她親了地面。然後親了熱氣球。然後親了我，親在帽子上，這我就允許了。
