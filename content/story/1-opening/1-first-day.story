script fd key=FIRST_DAY absent=fda present=fdp route=f group=FIRST_DAY

room 1 at=00:00 with=g late=y
title The night shift | 야간 근무 | El turno de noche | 夜班
[Bgm;g]
in you
g: midnight. fogs all asleep | 자정. 안개는 다 잠듦 | medianoche. las nieblas duermen | 午夜。霧都睡了
g: four hundred jars. one snores | 유리병 사백 개. 하나는 코 곪 | cuatrocientos tarros. uno ronca | 四百個罐子。一個會打呼
in y
y: Sorry, I couldn't sleep. I keep thinking about the little cloud. | 죄송해요, 잠이 안 와서요. 그 작은 구름이 자꾸 생각나요. | Perdón, no podía dormir. No dejo de pensar en la nubecita. | 抱歉，我睡不著。一直想著那朵小雲。
? It's asleep on top of the fridge. | 냉장고 위에서 자고 있어요. | Está dormida encima de la nevera. | 它在冰箱上睡著了。 ++y
  y: They love a fridge. It's the humming. | 구름은 냉장고를 좋아해요. 웅웅거리는 소리 때문에요. | Les encantan las neveras. Es por el zumbido. | 它們最愛冰箱了，因為會嗡嗡響。
? We're doing laps of the hallway! | 복도에서 달리기 중이에요! | ¡Estamos echando carreras por el pasillo! | 我們在走廊上賽跑！ ++j
  g: oh no. another mirelka | 이런. 미렐카가 또 있네 | oh no. otra mirelka | 糟了。又一個米蕾卡
? which jar snores | 어느 병이 코 골아요 | qué tarro ronca | 哪個罐子會打呼 ++g
  g: nobody ever asks. ninety-one | 처음 받는 질문. 구십일 번 | nadie pregunta. el noventa y uno | 從沒人問過。九十一號
end
y: It ought to have a name. We can't keep calling it Item 4471. | 이름이 있어야 해요. 계속 4471번 물품이라고 부를 순 없잖아요. | Debería tener nombre. No podemos seguir llamándola objeto 4471. | 它該有個名字。總不能一直叫它4471號物品。
g: not mist. not drizzle | 안개도 이슬비도 아님 | ni bruma ni llovizna | 不是霧。不是毛毛雨
g: mizzle | 미즐 | mizzle | 叫濛濛
y: Mizzle! Oh, that's it exactly. \bb | 미즐! 아, 딱이에요. \bb | ¡Mizzle! Ay, es justo eso. \bb | 濛濛！啊，就是這個。 \bb
? Mizzle just went pink at the edges. | 미즐 가장자리가 분홍색이 됐어요. | A Mizzle se le han sonrosado los bordes. | 濛濛的邊邊變粉紅色了。 ++y
  y: [EMOTICON;love]
? I'd have gone with Thunderlord. | 저라면 천둥대왕이라고 지었을 텐데. | Yo le habría puesto Tronador Supremo. | 我本來想叫它雷霆霸王。 ++j
  y: That's what Mirelka calls her bicycle. | 그건 미렐카 자전거 이름이에요. | Así llama Mirelka a su bicicleta. | 那是米蕾卡腳踏車的名字。
? you had that ready | 미리 지어 뒀죠 | lo tenías pensado | 你早就想好了吧 ++g
  g: no. since nine | 아님. 아홉 시부터 | no. desde las nueve | 沒有。九點才想的
end
g: bed, pellaro | 가서 자, 펠라로 | a la cama, pellaro | 去睡，佩拉羅
y: Yes. Good night, Drav. Good night, fogs. | 네. 잘 자요, 드라브. 잘 자, 안개들아. | Sí. Buenas noches, Drav. Buenas noches, nieblas. | 好。晚安，德拉夫。晚安，霧們。
out y
g: they say night back | 얘들도 잘 자래 | ellas dicen que igualmente | 它們也說晚安
out g

room 2 at=07:30 with=j late=s
title Coming to get it | 데리러 갑니다 | Voy a por ella | 我來接它了
[Bgm;j]
in you
j: MORNING!! I'm coming to fetch the cloud!! | 좋은 아침!! 구름 데리러 가는 중!! | ¡¡BUENOS DÍAS!! ¡¡voy a buscar la nube!! | 早安！！我來接那朵雲了！！
j: [IMG;mirelka_aloft]
j: nine hundred feet and typing with my THUMB | 고도 삼백 미터에서 엄지로 타자 치는 중 | a trescientos metros y escribiendo con el PULGAR | 高度三百公尺，我用大拇指在打字
? Please hold on to something. | 제발 뭐라도 잡으세요. | Agárrate a algo, por favor. | 拜託抓緊一點。 ++y +s
  j: I'm holding my sandwich | 샌드위치 잡고 있어 | tengo agarrado el bocadillo | 我有抓緊三明治
? Can you go higher? | 더 높이 갈 수 있어요? | ¿Puedes subir más? | 還能再高嗎？ ++j
  j: I have waited YEARS for someone to ask \bs | 그 질문을 몇 년이나 기다렸다고 \bs | llevo AÑOS esperando esa pregunta \bs | 這句話我等了好幾年 \bs
? too early for capitals | 느낌표 쓰기엔 이른 시간 | muy pronto para mayúsculas | 一大早驚嘆號太多 ++g
  j: oh NO there's two of him | 세상에 드라브가 둘이야 | ay NO, ahora son dos | 完了，有兩個德拉夫
end
in s
s: Mirelka, I am looking at the gas bottle. It is beside my desk. | 미렐카, 가스통이 보입니다. 제 책상 옆에요. | Mirelka, estoy viendo la bombona. Está junto a mi mesa. | 米蕾卡，我正看著瓦斯桶。它在我桌子旁邊。
j: that's the spare | 그건 예비용이야 | esa es la de repuesto | 那是備用的
s: The spare is beside it. | 예비용은 그 옆에 있습니다. | La de repuesto está al lado. | 備用的在它旁邊。
j: [EMOTICON;shocked]
j: ok!! small change of plan!! I am visiting a field \s | 좋아!! 계획 살짝 변경!! 밭에 들를게 \s | ¡¡vale!! ¡¡cambio de planes!! voy a visitar un prado \s | 好！！計畫微調！！我去拜訪一下田地 \s
[SFX;music_bongo_on]
j: landed. sheep are being very mature about it | 착륙함. 양들이 아주 의젓하게 받아들이네 | aterricé. las ovejas se lo toman con mucha madurez | 降落了。綿羊們的反應很成熟
? Are you hurt? Are the sheep? | 안 다쳤어요? 양들은요? | ¿Te has hecho daño? ¿Y las ovejas? | 妳沒受傷吧？羊呢？ ++y
  j: all fine!! one of them has my sandwich | 다 멀쩡해!! 한 마리가 내 샌드위치를 가져갔어 | ¡¡todas bien!! una tiene mi bocadillo | 都沒事！！有一隻拿走了我的三明治
? Ten out of ten for the landing. | 착륙 점수 십 점 만점. | Un diez para ese aterrizaje. | 這降落我給滿分。 ++j
  j: [EMOTICON;love]
? mizzle's staying, then | 미즐은 여기 있겠네요 | o sea que mizzle se queda | 看來濛濛要留下了 ++g +s
  s: Succinctly put. | 간결한 정리입니다. | Bien resumido. | 言簡意賅。
end
s: I shall get out Form 9, Unplanned Field. We keep a stack. Regards, Corvin. | 9호 서식, 예정에 없던 밭 방문서를 꺼내겠습니다. 잔뜩 있습니다. 코르빈 드림. | Sacaré el impreso 9, Prado Imprevisto. Tenemos un montón. Atentamente, Corvin. | 我去拿第九號表格「非預定田地」。我們備有一大疊。柯爾文敬上。

room 3 at=10:30 with=s,h
title Form 1 | 1호 서식 | El impreso 1 | 第一號表格
[Bgm;s]
in you
s: [IMG;corvin_desk]
s: Form 1, Found Weather. Question one: temperament of item. | 1호 서식, 습득 날씨 신고서. 첫째 문항: 물품의 성격. | Impreso 1, Tiempo Hallado. Primera pregunta: carácter del objeto. | 第一號表格「拾得天氣」。第一題：物品的性情。
? Shy, but it means well. | 수줍지만 마음은 착해요. | Tímida, pero con buena intención. | 害羞，但心地很好。 ++y ++s
  s: We have an employee like that. | 그런 직원이 한 명 있지요. | Tenemos un empleado así. | 本處有位職員也是這樣。
? A force of nature! | 대자연의 힘이죠! | ¡Una fuerza de la naturaleza! | 大自然的力量！ ++j ++h
  h: As are we all, on a good day. | 컨디션 좋은 날엔 우리 모두가 그렇지. | Como todos nosotros, en un buen día. | 狀態好的時候，我們都是。
? wet | 축축함 | mojada | 濕 ++g ++s
  s: It fits in the box. How refreshing. | 칸에 딱 들어가는군요. 상쾌합니다. | Cabe en la casilla. Qué alivio. | 剛好填得進格子。真痛快。
end
h: Forms! While outside, my barometers, a great dry golden day is dawning! \bf | 서식이라니! 바깥에는, 나의 기압계들아, 맑고 찬란한 황금빛 하루가 밝아 오는데! \bf | ¡Impresos! ¡Mientras fuera, barómetros míos, amanece un gran día seco y dorado! \bf | 還填表！我的氣壓計們，外頭正是金光燦爛的大晴天啊！ \bf
s: Thank you. I shall bring in the washing. | 감사합니다. 빨래를 걷겠습니다. | Gracias. Voy a recoger la ropa. | 謝謝。我去收衣服。
s: Torvane has been wrong every day for thirty years. The fishing fleet depends on it. | 토르베인은 삼십 년 동안 매일 틀렸습니다. 어선들이 그걸 믿고 나갑니다. | Torvane lleva treinta años fallando a diario. La flota pesquera depende de ello. | 托爾雯三十年來天天報錯。整個漁船隊都靠這個出海。
h: I was the thunder at the Grand Opera, you know. Eleven seasons. With a tin sheet and my bare hands. | 나는 대극장에서 천둥을 맡았단다. 열한 시즌이나. 양철판 한 장과 맨손으로. | Yo fui el trueno de la Gran Ópera, ¿sabes? Once temporadas. Con una chapa y estas manos. | 我以前可是大歌劇院的雷聲。十一季。就靠一片鐵皮和這雙手。
? Do you miss it? | 그립지 않으세요? | ¿Lo echa de menos? | 您會想念嗎？ ++y ++h
  h: Only on days with an evening in them. | 저녁이 있는 날에만. | Solo los días que tienen noche. | 只有在有夜晚的日子才會。
? Do the thunder! | 천둥 한번 쳐 주세요! | ¡Haga el trueno! | 打個雷來聽聽！ ++j ++h
  h: BRRRAAAKOOOM. \s | 우르르 콰과광. \s | BRRRRUUUUM. \s | 轟隆隆隆。 \s
? wrong every day takes skill | 매일 틀리는 것도 실력인데 | fallar siempre requiere talento | 天天都錯也是本事 ++g ++h
  h: ...What an observant little instrument you are. | ...참 눈썰미 좋은 기압계로구나. | ...Qué instrumento tan observador eres. | ……你這小儀器，眼睛還真利。
end
s: Questions two to sixty can wait. It has begun to pour. Regards, Corvin. | 2번부터 60번 문항은 나중에 하지요. 비가 쏟아지기 시작했습니다. 코르빈 드림. | Las preguntas dos a sesenta pueden esperar. Está diluviando. Atentamente, Corvin. | 第二到第六十題改天再填。開始下大雨了。柯爾文敬上。
[MSG;f3_1_s]
[MSG;f3_2_h]

room 4 at=13:00 with=y late=j
title The care and feeding of clouds | 구름 돌보는 법 | Cuidado y alimentación de nubes | 雲的飼養方法
[Bgm;y]
in you
y: I've written down some cloud care. Sorry, there's soil on it. | 구름 돌보는 법을 적어 봤어요. 죄송해요, 흙이 묻었네요. | He apuntado unos consejos para cuidar nubes. Perdón, tienen tierra. | 我寫了一些照顧雲的方法。抱歉，沾到泥土了。
y: One, a boiled kettle twice a day. Two, no hair dryers. Three, let it rain on something that's glad of it. | 하나, 하루 두 번 주전자 김 쐬기. 둘, 드라이어 금지. 셋, 비를 반가워하는 것 위에 내리게 해 주기. | Uno, vapor de tetera dos veces al día. Dos, nada de secadores. Tres, que llueva sobre algo que lo agradezca. | 一、每天餵兩次水壺蒸氣。二、不可用吹風機。三、讓它把雨下在喜歡雨的東西上。
y: Mine have the leeks. | 제가 돌보는 애들은 대파에 내려요. | Las mías tienen los puerros. | 我這邊的都下在韭蔥上。
y: [IMG;pellaro_leeks]
? Those are magnificent leeks. | 정말 훌륭한 대파네요. | Son unos puerros magníficos. | 好漂亮的韭蔥。 ++y
  y: I'll tell them. They'll pretend not to care. | 전해 줄게요. 관심 없는 척하겠지만요. | Se lo diré. Fingirán que les da igual. | 我會轉告。它們會假裝不在意。
? What if I want it bigger? | 더 크게 키우고 싶으면요? | ¿Y si la quiero más grande? | 如果我想把它養大呢？ ++j
  y: Please don't. That's how we lost the bandstand. | 제발요. 야외 음악당을 그렇게 잃었어요. | No, por favor. Así perdimos el quiosco de música. | 千萬不要。我們的露天舞台就是這樣沒的。
? it chose my socks | 제 양말을 골랐어요 | ha elegido mis calcetines | 它選了我的襪子 ++g
  y: It did that to Drav once. He wore them anyway, so as not to hurt its feelings. | 드라브도 그런 적 있어요. 구름이 상처받을까 봐 그냥 신고 다녔죠. | A Drav le pasó. Se los puso igual, para no herir sus sentimientos. | 德拉夫也遇過。他怕雲難過，還是照穿。
end
in j
j: back!! got a lift off a turnip lorry!! Pellaro did you have lunch | 복귀!! 순무 트럭 얻어 탔어!! 펠라로 점심은 먹었어 | ¡¡volví!! ¡¡me trajo un camión de nabos!! Pellaro, ¿has comido? | 回來了！！搭蕪菁貨車的便車！！佩拉羅你吃午飯沒
y: I gave it to the goose. It's all right, I'm fine. | 거위한테 줬어요. 괜찮아요, 전 괜찮아요. | Se lo di al ganso. No pasa nada, estoy bien. | 給那隻鵝了。沒關係，我沒事。
[SFX;drizzle]
m: Rainfall reported in the Keeper's kitchen. | 보호자 댁 부엌에 강우가 관측되었습니다. | Se registran lluvias en la cocina de la custodia. | 保管員家廚房測得降雨。
? Pellaro, go and eat something. | 펠라로, 가서 뭐 좀 먹어요. | Pellaro, ve a comer algo. | 佩拉羅，去吃點東西。 ++y
  y: Oh. Well. If it's an instruction. | 아. 음. 지시 사항이라면요. | Oh. Bueno. Si es una orden. | 啊。好吧。既然是指示的話。
? Mirelka, get that lunch back! | 미렐카, 점심을 되찾아 와요! | ¡Mirelka, recupera esa comida! | 米蕾卡，把午餐搶回來！ ++j
  j: I fear nothing on this earth except that goose | 난 세상에 무서운 게 없어. 그 거위만 빼고 | no temo a nada en este mundo salvo a ese ganso | 我天不怕地不怕，就怕那隻鵝
? odd timing, that rain | 비 오는 타이밍이 묘하네 | qué oportuna esa lluvia | 這雨下得真巧 ++g
  j: huh. it WAS | 어. 그러게 | anda. pues SÍ | 咦。真的耶
end
j: come on, big man. I have eleven turnips | 가자, 덩치. 나 순무 열한 개 있어 | vamos, grandullón. tengo once nabos | 走吧，大個子。我有十一顆蕪菁
[MSG;f4_1_y]
[MSG;f4_2_j]

room 5 at=17:30 with=s,h,j late=d
title Claiming Night | 찾아가는 밤 | La Noche de Reclamos | 認領之夜
[Bgm;chat2]
in you
s: I have consulted the Regulations. Weather without a name on its tag may still be claimed aloud, on Claiming Night, before ten witnesses. | 규정을 찾아봤습니다. 꼬리표에 이름이 없는 날씨도 '찾아가는 밤'에 증인 열 명 앞에서 소리 내어 찾아갈 수 있습니다. | He consultado el Reglamento. El tiempo sin nombre puede reclamarse en voz alta, en la Noche de Reclamos, ante diez testigos. | 我查了規章。吊牌上沒有名字的天氣，仍可在「認領之夜」當著十位見證人的面，開口認領。
h: Our yearly party! Lanterns! Dancing! The whole island on the lighthouse stairs! | 우리의 연례 파티! 등불! 춤! 온 섬 사람들이 등대 계단에 가득했지! | ¡Nuestra fiesta anual! ¡Farolillos! ¡Baile! ¡Toda la isla en la escalera del faro! | 我們一年一度的派對！燈籠！跳舞！全島的人擠滿燈塔的樓梯！
j: two people came last year | 작년엔 두 명 왔잖아 | el año pasado vinieron dos | 去年只來了兩個人
s: One of whom wanted directions. | 그중 한 분은 길을 물으러 오셨지요. | Y uno quería preguntar una dirección. | 其中一位是來問路的。
? Maybe they just need to be asked kindly. | 다정하게 초대하면 오지 않을까요. | Quizá solo haya que pedírselo con cariño. | 也許只是需要有人好好邀請他們。 ++y ++s
  s: We did send a summons. I see now that the word may have put them off. | 소환장은 보냈습니다. 이제 보니 그 단어가 문제였을지도 모르겠군요. | Enviamos una citación. Ahora veo que la palabra pudo espantarlos. | 我們有寄傳票。現在想想，可能是用詞嚇到人了。
? Ten? Let's get a hundred! | 열 명요? 백 명 부르죠! | ¿Diez? ¡Traigamos a cien! | 十個？找一百個來！ ++j ++h
  j: [EMOTICON;happy]
? did he get the directions | 길은 알려 줬나요 | le dieron la dirección | 他問到路了嗎 ++g
  s: From Torvane. He has not been seen since. | 토르베인이 알려 줬습니다. 그 뒤로 본 사람이 없습니다. | Se la dio Torvane. No se le ha vuelto a ver. | 是托爾雯指的路。從此沒人見過他。
end
s: The Keeper will write to guests by e-mail. I move that we hold it properly this year. It needs the senior employee's approval. | 손님께는 보호자님이 이메일을 쓰시겠습니다. 올해는 제대로 열 것을 제안합니다. 최고참 직원의 승인이 필요합니다. | La custodia escribirá a los invitados por correo. Propongo celebrarla este año como es debido. Debe aprobarlo el empleado más antiguo. | 由保管員寫電子郵件邀請賓客。我提議今年好好辦一場。這需要最資深職員的批准。
in d
d: Honk. | 꽥. | Cuac. | 嘎。
[SFX;honk]
d: [IMG;holmwyck_stamp]
? Thank you, sir. Please return Pellaro's lunch. | 감사합니다, 선배님. 펠라로 점심은 돌려주세요. | Gracias, señor. Devuélvale la comida a Pellaro. | 謝謝前輩。請把佩拉羅的午餐還他。 ++y
  d: [EMOTICON;angry]
? THE GOOSE IS STAFF? | 거위가 직원이에요?! | ¿EL GANSO ES DE LA PLANTILLA? | 那隻鵝是職員？！ ++j
  j: he has a PENSION | 연금도 있어 | tiene PENSIÓN | 他還有退休金
? honk | 꽥 | cuac | 嘎 ++g ++s
  d: [EMOTICON;love]
end
s: Carried. Thank you, Mr Holmwyck. Regards, Corvin. | 가결되었습니다. 감사합니다, 홈윅 선배님. 코르빈 드림. | Aprobado. Gracias, señor Holmwyck. Atentamente, Corvin. | 通過。謝謝您，霍姆威克先生。柯爾文敬上。
* s: The sweep owes us a favour. I have given him your address. Kindly read his letter with care. | 굴뚝 청소부가 우리에게 신세 진 일이 있어 보호자님 주소를 알려 주었습니다. 편지를 꼼꼼히 읽어 주십시오. | El deshollinador nos debe un favor. Le he dado la dirección de usted. Lea su carta con atención. | 煙囪清潔工欠我們一個人情，我把您的信箱給他了。請仔細讀他的信。
[Add;sweep]
[MSG;f5_1_s]
[MSG;f5_2_j]

room 6 at=21:00 with=y,j,g
title What would you lose? | 잃어버린 날씨 | ¿Qué perderías tú? | 你弄丟過什麼天氣？
[Bgm;g2]
in you
j: lamp's lit!! roof picnic!! question for everyone: best weather you ever had | 등대 켰다!! 옥상 소풍!! 다들 대답해: 인생 최고의 날씨는 | ¡¡faro encendido!! ¡¡cena en el tejado!! pregunta: el mejor tiempo de vuestra vida | 燈塔亮了！！屋頂野餐！！大家回答：這輩子最棒的天氣
j: mine's a tailwind. carried me halfway across the strait once | 난 순풍. 한번은 해협 절반까지 날 데려다줬어 | el mío, un viento de cola. una vez me llevó hasta medio estrecho | 我的是一陣順風。它曾帶我飛過半個海峽
g: and the other half | 나머지 절반은 | y la otra mitad | 另外一半呢
j: NEXT | 다음 사람 | SIGUIENTE | 下一位
g: harbour fog. home. smelled of rope | 항구 안개. 고향. 밧줄 냄새 | niebla del puerto. olía a cuerda | 港口的霧。老家。繩子味
? Rain on the roof, with someone cooking. | 누군가 요리할 때 지붕에 내리는 비요. | Lluvia en el tejado, con alguien cocinando. | 雨打在屋頂上，有人在煮飯。 ++y
  y: Oh. Yes. With the window steamed up. | 아. 맞아요. 창문엔 김이 서리고요. | Oh. Sí. Con la ventana empañada. | 啊。對。窗戶還起了霧。
? A gale you can lean on. | 기대도 될 만큼 센 바람요. | Un vendaval en el que puedas apoyarte. | 大到可以靠上去的風。 ++j
  j: with your coat held out!! YES | 외투를 활짝 펴고!! 그거지 | ¡¡con el abrigo abierto!! SÍ | 還要把外套撐開！！沒錯
? the quiet after snow | 눈 온 뒤의 고요 | el silencio tras la nieve | 下雪後的安靜 ++g
  g: good one | 좋네 | esa es buena | 這個好
end
j: Pellaro?? | 펠라로는?? | ¿¿Pellaro?? | 佩拉羅呢？？
y: I don't think I have one. Isn't that funny? I've looked after so many of other people's. | 저는 없는 것 같아요. 웃기죠? 남의 날씨는 그렇게 많이 돌봤는데. | Creo que no tengo ninguno. Qué gracia, ¿no? Con la de ajenos que he cuidado. | 我好像沒有。很好笑吧？別人的我倒是照顧了那麼多。
? Maybe it'll come back to you. | 언젠가 돌아올지도 몰라요. | A lo mejor te vuelve algún día. | 也許它會回來找你。 ++y
  y: That's what we tell the customers. It's nice from this side. | 저희가 손님들께 하는 말인데. 들어 보니 좋네요. | Es lo que decimos a los clientes. Se agradece desde este lado. | 我們都這樣跟客人說。原來聽起來這麼溫暖。
? Then we'll go and catch you one! | 그럼 하나 잡으러 가요! | ¡Pues vamos a cazarte uno! | 那我們去幫你抓一個！ ++j
  j: I'll bring the big net!! and GAS | 큰 그물 챙길게!! 가스도 | ¡¡llevo la red grande!! y GAS | 我帶大網子！！還有瓦斯
? borrow drav's | 드라브 거 빌려요 | que drav te preste | 跟德拉夫借 ++g
  g: he can have tuesdays | 화요일엔 빌려줌 | puede usarla los martes | 星期二可以借他
end
g: one day down. ten left | 하루 지남. 열흘 남음 | un día menos. quedan diez | 過了一天。還剩十天
y: Sleep well, Keeper. Sleep well, Mizzle. | 잘 자요, 보호자님. 잘 자, 미즐. | Que descanses. Y tú también, Mizzle. | 晚安，保管員。晚安，濛濛。

room 7 at=23:00 call=7_11_j with=s,j
title The annual test | 연례 점검 | La prueba anual | 年度測試
[Bgm;chat2]
[TimeOn]
> Notification;Participants;g/player | =
> Event_Notification;Form 12: annual test of the chat | Event_Notification;12호 서식: 채팅방 연례 점검 | Event_Notification;Impreso 12: prueba anual del chat | Event_Notification;第十二號表格：聊天室年度測試
s: Regulations require that we test this chat once a year. Mirelka, the loud bubble, please. | 규정상 이 채팅방은 일 년에 한 번 점검해야 합니다. 미렐카, 시끄러운 말풍선 부탁합니다. | El reglamento exige probar este chat una vez al año. Mirelka, el bocadillo ruidoso, por favor. | 依規定，這個聊天室每年須測試一次。米蕾卡，請用大聲的對話框。
j: FINALLY!! \bs \al | 드디어!! \bs \al | ¡¡POR FIN!! \bs \al | 終於！！ \bs \al
in h
h: I shall take the one with the gilt frame, as my contract requires. \bf2 | 나는 계약대로 금테 두른 걸로 하마. \bf2 | Yo me quedo el del marco dorado, como exige mi contrato. \bf2 | 依照合約，鑲金邊的那個歸我。\bf2
in y
y: This one's soft. May I keep it? \bb | 이건 폭신하네요. 가져도 돼요? \bb | Este es blandito. ¿Me lo quedo? \bb | 這個軟軟的，可以給我嗎？\bb
g: mine drips \bm \ad | 내 건 물 샌다 \bm \ad | el mío gotea \bm \ad | 我的在滴水 \bm \ad
y: And this one is for Mizzle. \bl \ah | 그리고 이건 미즐 거예요. \bl \ah | Y este es para Mizzle. \bl \ah | 這個是給濛濛的。\bl \ah
h: Ah, to be a small cloud, with the whole sky still ahead of one... \bd \fm | 아, 온 하늘이 앞에 펼쳐진 작은 구름이 될 수 있다면... \bd \fm | Ah, quién fuera una nubecita, con todo el cielo por delante... \bd \fm | 啊，真想當一朵小雲，整片天空都還在前頭…… \bd \fm
s: Lettering: [B]bold[/B], [LARGE]large[/LARGE] and \uunderlined\u. In order. | 글자: [B]굵게[/B], [LARGE]크게[/LARGE], \u밑줄\u. 이상 없음. | Letra: [B]negrita[/B], [LARGE]grande[/LARGE] y \usubrayada\u. En orden. | 字體：[B]粗體[/B]、[LARGE]放大[/LARGE]、\u底線\u。一切正常。
j: look, HANDWRITING \fp | 봐, 손글씨야 \fp | mira, A MANO \fp | 你看，手寫字 \fp
j: [EMOTICON;happy]
y: [IMG;mizzle_teapot]
s: Keeper, kindly say something. | 보호자님, 한 말씀 해 주십시오. | Le toca: tenga la bondad de decir algo. | 保管員，請說句話。
? Loud and clear. | 아주 잘 보여요. | Alto y claro. | 非常清楚。 +s
  s: And is everything in order? | 모두 이상 없습니까? | ¿Y está todo en orden? | 一切都正常嗎？
  ? All in order. | 이상 없어요. | Todo en orden. | 一切正常。
    s: I shall frame that. | 액자에 넣어 두겠습니다. | Lo voy a enmarcar. | 我要把這句話裱起來。
  ? Slightly damp. | 조금 축축해요. | Algo húmedo. | 有點潮。
    s: Within tolerance. | 허용 범위입니다. | Dentro de lo tolerable. | 在容許範圍內。
  end
? Is this going to take long? | 오래 걸리나요? | ¿Va a durar mucho? | 還要很久嗎？ -s
  s: It is now. \aa | 이제 오래 걸리게 됐습니다. \aa | Ahora sí. \aa | 現在會了。\aa
end
* s: Please touch this card. It is our address. | 이 카드를 눌러 주십시오. 저희 주소입니다. | Toque esta tarjeta. Es nuestra dirección. | 請點一下這張卡片，是我們的地址。
* s: [ICON;address]
? (Touch the card.) | (카드를 누른다.) | (Tocar la tarjeta.) | （點一下卡片。）
  s: It says "the lighthouse". There is only the one. | "등대"라고 적혀 있습니다. 하나뿐이니까요. | Pone «el faro». Solo hay uno. | 上面寫著「燈塔」。反正只有一座。
end
> Link_Button;Form 12\nnimbra.example;https://nimbra.example/form-12 | Link_Button;12호 서식\nnimbra.example;https://nimbra.example/form-12 | Link_Button;Impreso 12\nnimbra.example;https://nimbra.example/form-12 | Link_Button;第十二號表格\nnimbra.example;https://nimbra.example/form-12
s: Now the interference drill. What is said in it is not minuted. | 다음은 전파 방해 훈련입니다. 훈련 중의 발언은 기록하지 않습니다. | Ahora, el simulacro de interferencias. Lo que se diga no consta en acta. | 接下來是干擾演習。演習中的發言不列入紀錄。
[PhoneBg;hacker]
g: i like you all | 다들 좋아해 | os aprecio a todos | 我喜歡你們大家
[DELAY;2]
[PhoneBg;hacker4]
j: I HEARD THAT \s | 다 들었다 \s | TE HE OÍDO \s | 我聽到了 \s
[PhoneBg;secure]
[PhoneBg;normal]
[PhoneBg;common]
g: prove it | 증거 있어? | demuéstralo | 證據呢
novel
[Bg;office]
s: \std\s\0\0\l The camera, too, must be tested. Can you see me, Keeper? | \std\s\0\0\l 카메라도 점검해야 합니다. 제가 보이십니까, 보호자님? | \std\s\0\0\l También hay que probar la cámara. ¿Me ve usted? | \std\s\0\0\l 鏡頭也必須測試。保管員，看得到我嗎？
j: \std\j\1\1\r And ME!! I'm waving!! This is waving!! | \std\j\1\1\r 나도!! 손 흔드는 중!! 이게 흔드는 거야!! | \std\j\1\1\r ¡¡Y a MÍ!! ¡¡Estoy saludando!! | \std\j\1\1\r 還有我！！我在揮手！！
? I can see you both. | 두 분 다 보여요. | Os veo a los dos. | 兩位都看得到。
  s: \exp\s\0\1 Splendid. I have had this waistcoat pressed. | \exp\s\0\1 훌륭합니다. 조끼를 다려 입은 보람이 있군요. | \exp\s\0\1 Espléndido. He mandado planchar el chaleco. | \exp\s\0\1 太好了。這件背心我特地燙過。
? (Wave back.) | (마주 손을 흔든다.) | (Devolver el saludo.) | （揮手回應。）
  s: \exp\s\1\1 Oh, very well. Once. | \exp\s\1\1 아, 좋습니다. 한 번만입니다. | \exp\s\1\1 En fin, de acuerdo. Una vez. | \exp\s\1\1 唉，好吧。就一次。
end
j: \exp\j\0\4 \slideout\j\r Is that my balloon going past the window?? | \exp\j\0\4 \slideout\j\r 창밖에 지나가는 거 내 열기구야?? | \exp\j\0\4 \slideout\j\r ¿¿Eso que pasa por la ventana es mi globo?? | \exp\j\0\4 \slideout\j\r 窗外飄過去的是我的熱氣球嗎？？
s: \move\s\m \exp\s\0\7 \dis\s The camera works. I shall fetch Form 9. | \move\s\m \exp\s\0\7 \dis\s 카메라는 정상입니다. 9호 서식을 가져오지요. | \move\s\m \exp\s\0\7 \dis\s La cámara funciona. Voy a por el impreso 9. | \move\s\m \exp\s\0\7 \dis\s 鏡頭正常。我去拿第九號表格。
end
[SFX;drizzle;s]
[Ani;flash]
[Ani;shake]
s: Lightning, rain, and lastly the lights. | 번개, 비, 마지막으로 조명입니다. | Rayo, lluvia y, por último, las luces. | 閃電、下雨，最後是燈光。
[SFX;drizzle;e]
[FadeOut]
[Bg;lighthouse_night]
s: Passed. See you all next year. Regards, Corvin. | 합격입니다. 내년에 뵙겠습니다. 코르빈 드림. | Prueba superada. Hasta el año que viene. Atentamente, Corvin. | 合格。明年見。柯爾文敬上。
* s: P.S. The librarian has complained of the noise. I have invited her. | 추신. 사서가 소음을 항의하기에 초대했습니다. | P. D.: La bibliotecaria se ha quejado del ruido. La he invitado. | 附註：圖書館員來抱怨噪音，我已邀請她出席。
[Add;librarian]
[MSG;f7_g]
[Bgm;off]
out h

texts text_message_mc_answered

text f7_g
g: it was a drill | 훈련이었어 | era un simulacro | 那只是演習

text f3_1_s
s: Dear {0}, I have filed Form 1 with questions two to sixty left blank. It is the first unfinished form of my career. I feel curiously light. Regards, Corvin. | {0} 님께. 2번부터 60번 문항을 비워 둔 채 1호 서식을 철해 두었습니다. 제 경력 최초의 미완성 서식입니다. 묘하게 홀가분합니다. 코르빈 드림. | A la atención de {0}: he archivado el impreso 1 con las preguntas dos a sesenta en blanco. Es el primer impreso sin terminar de mi carrera. Me siento curiosamente ligero. Atentamente, Corvin. | {0}台鑒：第一號表格已歸檔，第二至第六十題留白。這是我職業生涯中第一份沒填完的表格。心情竟意外輕鬆。柯爾文敬上。

text f3_2_h
h: A correction, my barometer. The great dry golden day has been postponed until further notice. And take the little one off the windowsill. It is showing off. | 정정 예보다, 나의 기압계야. 맑고 찬란한 황금빛 하루는 추후 통보가 있을 때까지 연기되었단다. 그리고 꼬마는 창턱에서 내려놓으렴. 잘난 척하는 중이니. | Una corrección, barómetro mío: el gran día seco y dorado queda aplazado hasta nuevo aviso. Y aparta a la pequeña del alféizar. Se está luciendo. | 我的氣壓計，發布更正：金光燦爛的大晴天延期，另行通知。還有，把小傢伙從窗台上抱下來吧。它在賣弄呢。

text f4_1_y
y: I did eat, in the end. Mirelka stood over me with a turnip until I had. Sorry about your kitchen floor. I think that was me. | 결국 먹었어요. 다 먹을 때까지 미렐카가 순무를 들고 지켜봤거든요. 부엌 바닥은 죄송해요. 아무래도 저 때문인 것 같아요. | Al final comí. Mirelka se quedó plantada a mi lado con un nabo hasta que terminé. Perdona lo del suelo de la cocina. Creo que fue cosa mía. | 我最後還是吃了。米蕾卡拿著蕪菁在旁邊盯到我吃完為止。你家廚房地板的事，抱歉。我想是我害的。

text f4_2_j
j: turnip count: eleven. eaten by Pellaro: four. eaten by the goose: SEVEN. we need a bigger lorry | 순무 집계: 열한 개. 펠라로가 먹은 거: 네 개. 거위가 먹은 거: 일곱 개!! 트럭이 더 커야 돼 | recuento de nabos: once. comidos por Pellaro: cuatro. comidos por el ganso: ¡¡SIETE!! necesitamos un camión más grande | 蕪菁統計：十一顆。佩拉羅吃了：四顆。鵝吃了：七顆！！需要更大的貨車

text f5_1_s
s: Dear {0}, ten witnesses. Last year two came, and one of them was lost. That leaves nine to find, and I have every confidence in you. Regards, Corvin. | {0} 님께. 증인은 열 명입니다. 작년에는 두 분이 오셨는데 그중 한 분은 길을 잃은 분이었습니다. 그러니 아홉 분만 더 모시면 됩니다. 보호자님을 굳게 믿습니다. 코르빈 드림. | A la atención de {0}: diez testigos. El año pasado vinieron dos, y uno de ellos se había perdido. Quedan, pues, nueve por encontrar, y confío plenamente en usted. Atentamente, Corvin. | {0}台鑒：十位見證人。去年來了兩位，其中一位是迷路的。所以只需再找九位，我對您深具信心。柯爾文敬上。

text f5_2_j
j: the goose STAMPED it!! it's official!! I'm making lanterns tonight. how many is too many | 거위가 도장 찍었어!! 공식이야!! 오늘 밤에 등불 만들 거야. 몇 개부터 너무 많은 걸까 | ¡¡el ganso lo ha SELLADO!! ¡¡es oficial!! esta noche hago farolillos. ¿cuántos son demasiados? | 鵝蓋章了！！正式通過！！我今晚要做燈籠。做幾個算太多？
? One for every guest. | 손님마다 하나씩요. | Uno por invitado. | 一位客人一個。 +j
  j: so at LEAST ten!! on it | 그럼 최소 열 개!! 간다!! | ¡¡o sea, diez como MÍNIMO!! a ello | 那至少十個！！開工！！
? (Say nothing.) | (아무 말도 하지 않는다.) | (No decir nada.) | （什麼都不說。）
  j: silence means four hundred. thank you | 침묵은 사백 개라는 뜻이지. 고마워 | quien calla otorga. cuatrocientos. gracias | 不說話就是四百個。謝啦
end

texts text_message

text f3_g
g: you missed form 1 | 1호 서식 놓쳤네 | te perdiste el impreso 1 | 你錯過第一號表格了
g: well done | 잘했어 | bien hecho | 幹得好

text f4_y
y: Sorry I missed you. Kettle twice a day, and no hair dryers. That's most of it, really. | 못 만나서 아쉬워요. 주전자 김은 하루 두 번, 드라이어는 금지. 사실 그게 거의 다예요. | Siento no haberte visto. Vapor dos veces al día y nada de secadores. Eso es casi todo. | 可惜沒遇到你。一天兩次蒸氣，不要用吹風機。其實差不多就這樣。

text f5_h
h: We are to have a party, my barometer, and you are to invite everyone. I forecast no difficulty whatever. | 파티를 연단다, 나의 기압계야. 초대는 네 몫이고. 아무 어려움도 없으리라 예보하마. | Habrá fiesta, barómetro mío, y tú invitarás a todos. Pronostico que no habrá dificultad alguna. | 我們要辦派對了，我的氣壓計，邀請就交給你。我預報：毫無困難。
