# The rooms' hours, members and calls are in src/story_tables/config/april_fools_class_constants.cpp.
# Thirty hearts for Drav lead to the good ending, and fifteen bad ones to the bad.
script spf absent=spfa present=spfp titles=aprilfools.title. download=spf

room 1
title By order of the goose | 거위의 명에 따라 | Por orden del ganso | 奉鵝之命
[Bgm;chat_ap]
g: why is there a crown | 왜 왕관이 있음 | por qué hay una corona | 為什麼有王冠
in s
s: You are Chief until midnight. The form is in order, apart from the webbing. | 자정까지 센터장이십니다. 서식은 물갈퀴 자국만 빼면 이상 없습니다. | Es usted el Jefe hasta medianoche. El impreso está en regla, salvo por la huella palmeada. | 你是處長，直到午夜。除了蹼印之外，表格一切無誤。
s: [IMG;spf_chief]
g: no | 싫어 | no | 不要
in you
? You'll be good at it. | 잘하실 거예요. | Lo harás bien. | 你會做得很好的。 +5g
  g: doubt it | 글쎄 | lo dudo | 難說
? Go on, Chief. Give us a speech! | 자, 센터장님. 연설 한번 해 주세요! | ¡Venga, Jefe! ¡Un discurso! | 來吧，處長。講幾句話！ +5gb
  g: knew this would happen | 이럴 줄 알았음 | sabía que pasaría esto | 就知道會這樣
? I'm only here to watch. | 저는 구경만 하러 왔어요. | Yo solo he venido a mirar. | 我只是來看熱鬧的。
  g: same | 나도 | igual | 我也是
end
[MSG;spf_1_1_g]
[MSG;spf_1_2_s]

room 2
title First orders | 첫 번째 지시 | Primeras órdenes | 第一道命令
j: CHIEF!! Permission to fly INDOORS!! | 센터장님!! 실내 비행 허가 바랍니다!! | ¡¡JEFE!! ¡¡Permiso para volar DENTRO!! | 處長！！請求准許在室內飛行！！
y: And could the leeks have a window? Only if it's no trouble. | 그리고 대파들한테 창문 하나 주시면 안 될까요? 번거롭지 않으시다면요. | ¿Y podrían los puerros tener una ventana? Solo si no es molestia. | 還有，韭蔥們可以有一扇窗嗎？不麻煩的話。
g: no. yes | 안 돼. 돼 | no. sí | 不行。可以
? Two for two. | 둘 다 명쾌하네요. | Dos de dos. | 兩個都搞定。 +5g
  g: exhausting | 피곤함 | agotador | 累死
? I'd have let her. | 저라면 허락했을 거예요. | Yo la habría dejado. | 換作我就准了。 +10j
  j: SEE!! | 거봐!! | ¡¡LO VES!! | 你看吧！！
? Louder, we can't hear you. | 더 크게요, 안 들려요. | Más alto, que no te oímos. | 大聲點，聽不到。 +5gb
  g: stop it | 그만해 | para ya | 別鬧
end
@500 [MSG;spf_2_1_j]
@501 [MSG;spf_2_2_y]
story The big chair | 큰 의자 | El sillón grande | 大椅子
[Bg;office]
> The Chief's chair has been empty for so long that a small drizzle is nesting in it. | 센터장 의자는 너무 오래 비어 있어서, 작은 이슬비 하나가 그 안에 둥지를 틀었다. | El sillón del Jefe lleva tanto tiempo vacío que una llovizna pequeña ha anidado en él. | 處長的椅子空了太久，一小片毛毛雨已經在裡面築了巢。
g: \std\g\0\7\m ill take the floor | \std\g\0\7\m 난 바닥에 앉을래 | \std\g\0\7\m yo me siento en el suelo | \std\g\0\7\m 我坐地板

room 3
title The morning bulletin | 아침 공지 | El boletín de la mañana | 晨間快報
g: bulletin: theres weather | 공지: 날씨 있음 | boletín: hay tiempo | 快報：有天氣
in h
h: Three words! I need three pages merely to clear my throat. | 세 단어라니! 나는 목을 가다듬는 데만 세 페이지가 필요하단다. | ¡Tres palabras! Yo necesito tres páginas solo para aclararme la garganta. | 才三個字！我光是清喉嚨就需要三頁。
? It's the first right one we've had. | 처음으로 맞는 공지네요. | Es el primero que acierta. | 這是第一則說對的快報。 +5g
  g: thank you | 고마워 | gracias | 謝謝
? Let Torvane do the long version. | 긴 버전은 토르베인이 하게 해요. | Que Torvane haga la versión larga. | 長版就交給托爾雯吧。 +10h
  h: Cancel your morning. | 오전 일정은 다 비워 두거라. | Cancela tu mañana. | 把你整個早上都空出來。
? Do it again, with feeling. | 감정을 실어서 다시 해 봐요. | Otra vez, con sentimiento. | 再來一次，帶點感情。 +5gb
  g: that was with feeling | 방금 감정 실은 거 | eso era con sentimiento | 剛剛就有感情了
end
[MSG;spf_3_3_h]
[MSG;spf_3_4_g]

room 4
title The in-tray | 결재함 | La bandeja de entrada | 待辦公文
s: There are two hundred papers for your signature, Chief. | 서명하실 서류가 이백 장 있습니다, 센터장님. | Hay doscientos papeles pendientes de su firma, Jefe. | 處長，有兩百份文件等您簽名。
g: signed the top one | 맨 위 거 서명함 | firmé el de arriba | 簽了最上面那張
g: pressed hard | 꾹 눌러서 | apretando fuerte | 用力壓
in y
y: It's gone through to the desk. | 책상까지 뚫고 들어갔어요. | Ha traspasado hasta la mesa. | 直接透到桌面上了。
? Efficient. | 효율적이네요. | Eficiente. | 真有效率。 +5g
  g: forty years wasted corvin | 사십 년 헛고생했네 코르빈 | cuarenta años perdidos corvin | 四十年白費了柯爾文
? I'll help with the rest, Corvin. | 나머지는 제가 도울게요, 코르빈. | Yo le ayudo con el resto, Corvin. | 剩下的我來幫忙，柯爾文。 +15s
  s: You are a great comfort. | 큰 위안이 됩니다. | Es usted un gran consuelo. | 您真是莫大的安慰。
? The leeks got their window, at least. | 그래도 대파들은 창문을 얻었네요. | Al menos los puerros tienen su ventana. | 至少韭蔥們有窗戶了。 +10y
  y: They're overwhelmed. | 감격해서 어쩔 줄 몰라요. | Están abrumados. | 它們感動得不得了。
end
@500 [MSG;spf_4_1_s]
@501 [MSG;spf_4_2_g]
story Elevenses | 열한 시의 간식 | El tentempié de las once | 十一點的點心
[Bg;kitchen]
y: \std\y\0\1\l You get the biscuit with the jam in. It goes with the job. | \std\y\0\1\l 잼 든 비스킷은 센터장님 거예요. 직책에 딸린 거죠. | \std\y\0\1\l A ti te toca la galleta con mermelada. Va con el cargo. | \std\y\0\1\l 夾果醬的餅乾給你。這是職位附帶的。
h: \std\h\0\3\r I have coveted that biscuit for nine years. | \std\h\0\3\r 나는 그 비스킷을 구 년 동안 탐내 왔다. | \std\h\0\3\r Llevo nueve años codiciando esa galleta. | \std\h\0\3\r 那塊餅乾我垂涎了九年。
> The Chief breaks it into six, and keeps the smallest piece. | 센터장은 그것을 여섯 조각으로 쪼개고, 가장 작은 조각을 갖는다. | El Jefe la parte en seis y se queda el trozo más pequeño. | 處長把它掰成六塊，自己留下最小的一塊。

room 5
title A member of the public | 민원인 | Una persona del público | 一位民眾
g: someones at the counter | 창구에 누가 옴 | hay alguien en el mostrador | 櫃檯有人
g: shes crying | 울고 있음 | está llorando | 她在哭
in j
j: DO something, you're the CHIEF!! | 뭐라도 해 봐, 센터장이잖아!! | ¡¡HAZ algo, eres el JEFE!! | 快做點什麼，你是處長耶！！
? Just be how you are. | 평소대로만 하세요. | Sé como eres y ya. | 做你自己就好。 +5g
  g: quiet then | 그럼 조용히 | callado, pues | 那就安靜
? Tell her a joke! | 농담을 해 봐요! | ¡Cuéntale un chiste! | 講個笑話給她聽！ +5gb
  g: dont know any | 아는 거 없음 | no me sé ninguno | 一個都不會
? Put the kettle on. | 주전자 올려요. | Pon agua a hervir. | 去燒水。
  j: ON IT!! | 바로 할게!! | ¡¡VOY!! | 馬上！！
end
@500 [MSG;spf_5_5_j]
@501 [MSG;spf_5_6_g]
story At the counter | 창구에서 | En el mostrador | 在櫃檯
[Bg;office]
> She has lost the mist from the morning she got engaged. Drav says nothing for ten minutes, and she tells him all of it. | 그녀는 약혼한 날 아침의 안개를 잃어버렸다. 드라브가 십 분 동안 아무 말도 하지 않자, 그녀는 그에게 모든 걸 털어놓는다. | Ha perdido la bruma de la mañana en que se prometió. Drav no dice nada durante diez minutos, y ella se lo cuenta todo. | 她弄丟了訂婚那天早上的薄霧。德拉夫十分鐘沒說一句話，她便把一切都告訴了他。
g: \std\g\0\1\m shelf nine. i kept it nice | \std\g\0\1\m 9번 선반. 잘 보관해 뒀음 | \std\g\0\1\m estante nueve. la tengo bien cuidada | \std\g\0\1\m 九號架。我保存得很好

room 6
title Reforms | 개혁 | Reformas | 改革
g: new rule. lunch is longer | 새 규칙. 점심시간 연장 | nueva norma. la comida dura más | 新規定。午休延長
s: On what grounds? | 무슨 근거로 말입니까? | ¿Con qué fundamento? | 依據是什麼？
g: you never finish yours | 너 맨날 다 못 먹잖아 | nunca te terminas la tuya | 你從來都吃不完
in h
h: He notices things. How sinister. | 저 애는 다 알아챈단 말이야. 오싹하구나. | Se fija en las cosas. Qué siniestro. | 他什麼都注意到了。真可怕。
? He always has. | 원래 늘 그랬어요. | Siempre lo ha hecho. | 他一直都是這樣。 +5g
  g: dont tell them | 말하지 마 | no se lo digas | 別跟他們說
? Make a rule about talking more! | 말 많이 하기 규칙도 만들어요! | ¡Haz una norma para hablar más! | 訂個多講話的規定吧！ +5gb
  g: vetoed | 거부 | vetado | 否決
end
[MSG;spf_6_1_s]
[MSG;spf_6_2_h]

room 7
title The speech | 연설 | El discurso | 演說
g: corvin says theres a speech | 코르빈이 연설이 있대 | corvin dice que hay un discurso | 柯爾文說要演講
h: At midnight, before the entire staff. It is traditional. | 자정에, 전 직원 앞에서. 전통이란다. | A medianoche, ante toda la plantilla. Es tradición. | 午夜，在全體職員面前。這是傳統。
j: since WHEN | 언제부터!! | desde CUÁNDO | 從什麼時候開始的！！
h: Since I thought of it. | 내가 생각해 낸 순간부터. | Desde que se me ocurrió. | 從我想到的那一刻起。
? I'll help you write it. | 원고 쓰는 거 도와줄게요. | Te ayudo a escribirlo. | 我幫你寫講稿。 +5g
  g: bring a small paper | 작은 종이로 가져와 | trae un papel pequeño | 帶張小紙來
? It had better be an hour long. | 한 시간은 해야죠. | Más vale que dure una hora. | 最好講滿一小時。 +5gb
  g: going downstairs | 아래층 감 | me voy abajo | 我下樓了
? You could always hide. | 숨어 버려도 돼요. | Siempre puedes esconderte. | 你也可以躲起來。
  g: considered it | 생각해 봤음 | lo he pensado | 考慮過了
end
@500 [MSG;spf_7_1_j]
@501 [MSG;spf_7_2_g]
story Ninth step | 아홉 번째 계단 | El noveno escalón | 第九階
[Bg;fog_cellar]
g: \std\g\0\2\m had a stammer once | \std\g\0\2\m 예전에 말을 더듬었음 | \std\g\0\2\m antes tartamudeaba | \std\g\0\2\m 我以前會口吃
g: five words was safe. then it was habit | 다섯 단어까진 괜찮았음. 그러다 습관 됨 | cinco palabras eran seguras. luego fue costumbre | 五個字以內很安全。後來就成了習慣

room 7h
story Elocution | 화술 수업 | Dicción | 說話課
[Bg;lamp_room]
h: \std\h\0\0\m I invented the speech because he has something to say. It has been stuck for years, like a bone. | \std\h\0\0\m 내가 연설을 지어낸 건 저 애한테 할 말이 있기 때문이란다. 몇 년째 목에 걸린 가시처럼 박혀 있었지. | \std\h\0\0\m Me inventé el discurso porque él tiene algo que decir. Lleva años atascado, como una espina. | \std\h\0\0\m 我捏造這場演說，是因為他有話要說。那些話卡了好多年，像根魚刺。

room 7s
story The ink pad | 스탬프 패드 | La almohadilla de tinta | 印台
[Bg;office]
s: \std\s\0\1\m A goose does not open an ink pad by himself. I say no more. I have to think of the succession. | \std\s\0\1\m 거위가 혼자서 스탬프 패드를 열지는 않습니다. 더 말하지 않겠습니다. 후임을 생각해야 하니까요. | \std\s\0\1\m Un ganso no abre una almohadilla de tinta él solo. No digo más. Tengo que pensar en la sucesión. | \std\s\0\1\m 鵝不會自己打開印台。我就說到這裡。我得考慮接班的事。

room 7y
story The window | 창문 | La ventana | 窗戶
[Bg;greenhouse]
y: \std\y\0\1\m I only mentioned that window once, three years ago. He'd already measured it. | \std\y\0\1\m 그 창문 얘기는 삼 년 전에 딱 한 번 했을 뿐인데. 벌써 치수를 재 놨더라고요. | \std\y\0\1\m Solo mencioné esa ventana una vez, hace tres años. Ya la tenía medida. | \std\y\0\1\m 那扇窗我只在三年前提過一次。他早就量好尺寸了。

room 7j
story Indoors | 실내 | Puertas adentro | 室內
[Bg;lamp_room]
j: \std\j\0\5\m He said no because of the ceiling. He'd looked up how tall I am in the basket. Who DOES that? | \std\j\0\5\m 천장 때문에 안 된다고 한 거였어. 바구니에 탄 내 키를 찾아봤더라고. 누가 그런 걸 해?! | \std\j\0\5\m Dijo que no por el techo. Había buscado cuánto mido dentro de la cesta. ¿Quién HACE eso? | \std\j\0\5\m 他說不行是因為天花板。他還查了我站在吊籃裡有多高。誰會做這種事啊？！

room 8
title Drafts | 초안 | Borradores | 草稿
g: draft one: hello | 초안 1: 안녕 | borrador uno: hola | 草稿一：你好
in y
y: It's a strong start. | 힘찬 시작이네요. | Es un comienzo potente. | 很有力的開頭。
g: thats all of it | 그게 다임 | eso es todo | 就這樣
? Say what you'd say to the fog. | 안개한테 하는 말을 해 봐요. | Di lo que le dirías a la niebla. | 說你會對霧說的話。 +5g
  g: thats private. maybe | 그건 사적인 거. 아마도 | eso es privado. quizá | 那是私事。也許吧
? Everyone will laugh, you know. | 다들 웃을 거예요. | Todo el mundo se va a reír, ¿sabes? | 大家會笑的喔。 +5gb
  g: yes | 응 | sí | 嗯
end
[MSG;spf_8_3_g]
[MSG;spf_8_4_y]

room 9
title Four hours to go | 네 시간 전 | Faltan cuatro horas | 還剩四小時
g: crown itches | 왕관 간지러움 | la corona pica | 王冠好癢
in u
u: I have made... a speech every night... for forty years. It helps... if one person listens. | 저는... 사십 년 동안... 매일 밤 연설을 해 왔습니다. 한 사람이라도... 들어 주면 도움이 됩니다. | He dado... un discurso cada noche... durante cuarenta años. Ayuda... que una persona escuche. | 我每晚……都發表一次演說……持續了四十年。只要有一個人……聽，就會有幫助。
g: noted | 알았음 | anotado | 記下了
? I'll be in the front row. | 맨 앞줄에 있을게요. | Estaré en primera fila. | 我會坐第一排。 +5g
  g: theres one row | 한 줄밖에 없음 | solo hay una fila | 只有一排
? No pressure, Chief! | 부담 갖지 마세요, 센터장님! | ¡Sin presión, Jefe! | 別有壓力喔，處長！ +5gb
  g: ... | =
? See you at midnight. | 자정에 봐요. | Nos vemos a medianoche. | 午夜見。
  g: maybe | 아마 | quizá | 也許
end
[MSG;spf_9_1_u]

script spfge absent=spfgea present=spfgep titles=aprilfools.good.title. voices=spfge_* download=spf

room 10
title Chairs | 의자 | Sillas | 椅子
s: I have put out six chairs and a cushion. The Chief has asked for a second sheet of paper. | 의자 여섯 개와 방석 하나를 내놓았습니다. 센터장님께서 종이를 한 장 더 요청하셨습니다. | He puesto seis sillas y un cojín. El Jefe ha pedido una segunda hoja de papel. | 我擺了六張椅子和一個坐墊。處長又要了一張紙。
story Both sides | 양면 | Por las dos caras | 正反兩面
[Bg;fog_cellar]
g: \std\g\0\0\m wrote on both sides | \std\g\0\0\m 양면에 다 씀 | \std\g\0\0\m escribí por las dos caras | \std\g\0\0\m 兩面都寫了
g: dont look at me during | 하는 동안 쳐다보지 마 | no me mires mientras | 講的時候別看我

room 11
title Midnight | 자정 | Medianoche | 午夜
y: He's standing on the crate. | 상자 위에 올라섰어요. | Se ha subido a la caja. | 他站到箱子上了。
j: SHHH EVERYONE | 다들 쉿!! | CHISSS TODO EL MUNDO | 大家噓！！
h: You are the only one shouting. | 소리 지르는 건 너뿐이란다. | Eres la única que grita. | 只有妳在大叫。
s: Pray silence for the Chief. | 센터장님의 말씀이 있겠습니다. 정숙해 주십시오. | Silencio, por favor, para el Jefe. | 請肅靜，處長要致詞。
story The speech | 연설 | El discurso | 演說
[Bg;lamp_room]
g: \std\g\0\0\m I can hear all of you through the floor, every night, and it is the best part of my job. | \std\g\0\0\m 저는 매일 밤 바닥 너머로 여러분 모두의 목소리를 듣습니다. 그게 제 일에서 가장 좋은 부분입니다. | \std\g\0\0\m Os oigo a todos a través del suelo, cada noche, y es lo mejor de mi trabajo. | \std\g\0\0\m 每天晚上，我都隔著地板聽見你們所有人的聲音。那是我工作中最美好的部分。
g: I did not want to come upstairs in case it stopped. It did not stop. So I might come up on Thursdays. | 제가 위층에 올라오면 그 소리가 멈출까 봐 올라오고 싶지 않았습니다. 그런데 멈추지 않았습니다. 그러니 목요일마다 올라올까 합니다. | No quería subir por si dejaba de oírse. No ha dejado de oírse. Así que quizá suba los jueves. | 我不想上樓，怕那些聲音會停下來。結果沒有停。所以，也許我每週四會上來。
> Nobody can speak. It is the Chief who has to hand round the handkerchiefs. | 아무도 말을 잇지 못한다. 손수건을 돌리는 건 센터장의 몫이다. | Nadie puede hablar. Es el Jefe quien tiene que repartir los pañuelos. | 沒有人說得出話來。只好由處長來發手帕。
g: \exp\g\0\1 thats enough of that | \exp\g\0\1 됐음. 그만 | \exp\g\0\1 ya vale de eso | \exp\g\0\1 夠了。就這樣
[GameOver;fgood]

script spfne absent=spfnea present=spfnep titles=aprilfools.nomal.title. download=spf

room 10
title A short speech | 짧은 연설 | Un discurso corto | 簡短的演說
g: speech is ready | 연설 준비됨 | el discurso está listo | 講稿好了
g: its short | 짧음 | es corto | 很短

room 11
title Hello | 안녕 | Hola | 你好
g: hello. thanks. carry on | 안녕. 고마워. 하던 거 계속해 | hola. gracias. seguid | 你好。謝謝。繼續
h: Is that all? | 그게 다니? | ¿Eso es todo? | 就這樣？
s: It is the best address that this office has had from a Chief. | 역대 센터장께서 하신 연설 중 최고입니다. | Es el mejor discurso que esta Oficina ha recibido de un Jefe. | 這是本處歷任處長致詞中最好的一次。
y: I liked the middle. | 가운데 부분이 좋았어요. | Me ha gustado la parte del medio. | 我喜歡中間那段。
j: SAME AGAIN NEXT YEAR!! | 내년에도 똑같이!! | ¡¡LO MISMO EL AÑO QUE VIENE!! | 明年照舊！！
[GameOver;normal]

script spfbe absent=spfbea present=spfbep titles=aprilfools.bad.title. voices=spfbe_* download=spf

room 10
title Out of office | 부재중 | Fuera de la Oficina | 不在辦公室
g: left the crown upstairs | 왕관 위층에 두고 옴 | dejé la corona arriba | 王冠留在樓上了
g: joke is over | 장난 끝 | se acabó la broma | 玩笑結束

room 11
title Last order | 마지막 지시 | Última orden | 最後一道命令
g: last order. no speech | 마지막 지시. 연설 없음 | última orden. no hay discurso | 最後一道命令。不演講
story Bolted | 빗장 | Echado el cerrojo | 上了門閂
[Bg;fog_cellar]
> At midnight the cellar door is bolted. A sheet of paper lies on the ninth step, too damp to read. | 자정, 지하실 문에 빗장이 걸려 있다. 아홉 번째 계단에 종이 한 장이 놓여 있지만, 너무 젖어서 읽을 수가 없다. | A medianoche, la puerta del sótano tiene echado el cerrojo. En el noveno escalón hay una hoja de papel, demasiado húmeda para leerla. | 午夜，地窖的門上了閂。第九階上躺著一張紙，濕得看不清字。
g: \std\g\0\2\m it was quite good too | \std\g\0\2\m 꽤 괜찮았는데 | \std\g\0\2\m y era bastante bueno | \std\g\0\2\m 其實寫得還不錯
[GameOver;bad]

calls spfr download=spf

call 1_1_s
? Hello? | 여보세요? | ¿Diga? | 喂？
  s: For the avoidance of doubt, this is not a prank. | 오해가 없도록 말씀드리자면, 이건 장난 전화가 아닙니다. | Para que no haya dudas: esto no es una broma. | 為免誤會，這不是惡作劇。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  s: To say that this is not a prank. | 이건 장난이 아니라는 말씀을 드리려고요. | Para decirle que esto no es una broma. | 是為了說明這不是惡作劇。
end
s: I do not know how they are done. Regards, Corvin. | 장난은 어떻게 하는 건지 모릅니다. 코르빈 드림. | No sé cómo se hacen. Atentamente, Corvin. | 我不知道惡作劇要怎麼做。柯爾文敬上。

call 2_2_y
? Hello? | 여보세요? | ¿Diga? | 喂？
  y: Do you think I have to bow? | 제가 절을 해야 할까요? | ¿Crees que tengo que hacer una reverencia? | 你覺得我要鞠躬嗎？
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  y: I wondered if I have to bow. | 절을 해야 하나 궁금해서요. | Me preguntaba si tengo que hacer una reverencia. | 我在想要不要鞠躬。
end
y: Only I did, and my hat fell on him. | 실은 했는데, 모자가 드라브 위로 떨어졌어요. | Es que la hice, y se le cayó mi sombrero encima. | 其實我鞠了，結果帽子掉到他身上。

call 3_3_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: chief here | 센터장임 | aquí el jefe | 處長在此
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: chief did | 센터장이 했음 | el jefe llamó | 處長打的
end
g: just trying it out. hated it | 한번 해 봤음. 별로였음 | solo lo estaba probando. lo odié | 只是試試看。討厭死了

call 3_3_g_a
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: you missed my bulletin | 내 공지 놓쳤네 | te perdiste mi boletín | 你錯過了我的快報
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: you missed that too | 그것도 놓쳤네 | eso también te lo perdiste | 那個你也錯過了
end
g: summary: theres weather | 요약: 날씨 있음 | resumen: hay tiempo | 摘要：有天氣

call 5_5_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: she hugged me | 그 사람이 나 안아 줌 | me abrazó | 她抱了我
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: needed to report a hug | 포옹 보고해야 해서 | tenía que informar de un abrazo | 得回報一個擁抱
end
g: is there a form | 서식 있음? | hay impreso | 有表格嗎

call 6_6_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: Lunch is TWO HOURS now!! | 점심시간이 이제 두 시간이야!! | ¡¡La comida ahora dura DOS HORAS!! | 午休現在有兩個小時了！！
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  j: Couldn't wait!! Lunch is TWO HOURS now!! | 못 참겠어!! 점심시간이 이제 두 시간이야!! | ¡¡No podía esperar!! ¡¡La comida ahora dura DOS HORAS!! | 等不及了！！午休現在有兩個小時了！！
end
j: I've had three. Long live the Chief!! | 벌써 세 번 먹었어. 센터장님 만세!! | Ya llevo tres. ¡¡Viva el Jefe!! | 我已經吃了三頓。處長萬歲！！

call 8_8_h
? Hello? | 여보세요? | ¿Diga? | 喂？
  h: I have lent him my second-best cape. | 그 애한테 내 두 번째로 좋은 망토를 빌려줬단다. | Le he prestado mi segunda mejor capa. | 我把第二好的斗篷借給他了。
? You rang? | 전화하셨어요? | ¿Me llamaba? | 您打來過？
  h: To confess that I have lent him a cape. | 망토를 빌려줬다고 고백하려고. | Para confesar que le he prestado una capa. | 為了坦白我借了他一件斗篷。
end
h: He is using it as a blanket. It has never looked so well. | 그걸 담요로 쓰고 있구나. 그 망토가 그렇게 멋져 보인 적이 없었어. | La usa de manta. Nunca había lucido tan bien. | 他拿它當毯子用。那件斗篷從沒這麼好看過。

call 9_9_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: how long is a sentence | 문장은 얼마나 길어? | cuánto dura una frase | 一句話有多長
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來過？
  g: wanted to ask about sentences | 문장에 대해 물어보려고 | quería preguntar por las frases | 想問句子的事
end
g: that long? people manage? | 그렇게 길어? 다들 그걸 해? | ¿tan larga? ¿y la gente puede? | 那麼長？大家都做得到？

texts spf_text_message

text spf_1_s
s: Drav is Chief until midnight. This is not a drill. Regards, Corvin. | 드라브가 자정까지 센터장입니다. 훈련 상황이 아닙니다. 코르빈 드림. | Drav es Jefe hasta medianoche. No es un simulacro. Atentamente, Corvin. | 德拉夫擔任處長到午夜。這不是演習。柯爾文敬上。

text spf_2_j
j: he said NO to me!! with AUTHORITY!! | 나한테 안 된대!! 권위 있게!! | ¡¡me ha dicho que NO!! ¡¡con AUTORIDAD!! | 他對我說不行！！超有威嚴！！

text spf_3_1_h
h: The bulletin was three words long. I am composing a protest in five acts. | 공지가 세 단어였단다. 나는 5막짜리 항의문을 쓰는 중이야. | El boletín tenía tres palabras. Estoy componiendo una protesta en cinco actos. | 快報只有三個字。我正在寫一份五幕的抗議書。

text spf_3_2_g
g: theres weather | 날씨 있음 | hay tiempo | 有天氣

text spf_5_1_h
h: Our Chief has consoled a widow, or a bride. I was too moved to catch which. | 우리 센터장이 과부인지 신부인지를 위로했단다. 너무 감동해서 어느 쪽인지 못 들었구나. | Nuestro Jefe ha consolado a una viuda, o a una novia. Estaba demasiado conmovida para entender cuál. | 我們的處長安慰了一位寡婦，還是新娘。我太感動了，沒聽清是哪個。

text spf_5_2_g
g: did a customer | 손님 응대함 | atendí a una clienta | 接待了一位客人

text spf_5_3_y
y: He knew just which shelf it was on. He knows all of them. | 어느 선반에 있는지 딱 알더라고요. 선반을 전부 다 알아요. | Sabía exactamente en qué estante estaba. Se los sabe todos. | 他一下就知道放在哪個架子。他每個架子都記得。

text spf_5_4_j
j: I made TEA and nobody DIED | 내가 차를 끓였는데 아무도 안 죽었어!! | he hecho TÉ y no se ha MUERTO nadie | 我泡了茶，結果沒人死掉！！

text spf_8_1_s
s: The Chief has requisitioned an eraser. Regards, Corvin. | 센터장님께서 지우개를 징발하셨습니다. 코르빈 드림. | El Jefe ha requisado una goma de borrar. Atentamente, Corvin. | 處長徵用了一塊橡皮擦。柯爾文敬上。

text spf_8_2_y
y: He's got as far as hello. I think he could do with you. | '안녕'까지 썼대요. 당신이 있어 주면 좋을 것 같아요. | Ha llegado hasta «hola». Creo que le vendría bien tenerte cerca. | 他寫到「你好」了。我想他需要你。

text spf_9_g
g: midnight. come if you want | 자정. 오고 싶으면 와 | medianoche. ven si quieres | 午夜。想來就來

texts spf_text_message_mc_answered

text spf_1_1_g
g: thanks for not laughing | 안 웃어 줘서 고마워 | gracias por no reírte | 謝謝你沒笑

lines Text/profile profile_aprilfools
default_y_0: I voted for him, in my heart. | 마음속으로 그에게 한 표 던졌어요. | Le voté, pero solo en mi corazón. | 我在心裡投了他一票。
default_j_0: HAIL TO THE CELLAR!! | 지하실 만세!! | ¡¡VIVA EL SÓTANO!! | 地窖萬歲！！
default_g_0: not my idea | 내 생각 아님 | no fue idea mía | 不是我的主意
default_s_0: Acting under orders. Regards, Corvin. | 지시에 따르는 중. 코르빈 드림. | Cumplo órdenes. Atentamente, Corvin. | 奉命行事中。柯爾文敬上。
default_h_0: Passed over for a footprint. | 발자국에 밀리다니. | Postergada por una huella. | 竟然輸給一個腳印。

texts spf_text_message_mc_answered

text spf_1_2_s
s: The Chief's crown is entered in the inventory as "Regalia, one, slightly bent". Regards, Corvin. | 센터장님의 왕관을 '예장품 1점, 약간 휨'으로 비품 목록에 올렸습니다. 코르빈 드림. | He inscrito la corona del Jefe en el inventario como «Insignia, una, algo torcida». Atentamente, Corvin. | 處長的王冠已登記入財產清冊：「王冠一頂，略有彎曲。」柯爾文敬上。

text spf_2_1_j
j: I'm APPEALING. I've written it on a sandbag | 나 항소할 거야!! 모래주머니에 써 놨어 | voy a RECURRIR. lo he escrito en un saco de arena | 我要上訴！！我把訴狀寫在沙包上了

text spf_2_2_y
y: The leeks have got their window. They've all leaned towards it. So have I, a bit. | 대파들이 창문을 얻었어요. 다들 그쪽으로 기울었어요. 저도 조금요. | Los puerros ya tienen su ventana. Se han inclinado todos hacia ella. Yo también, un poco. | 韭蔥們有窗戶了。它們全都朝窗戶那邊歪過去。我也有一點。

text spf_3_3_h
h: My barometer, I have sent the Chief a thesaurus. It has come back with one page folded down: "brief". | 나의 기압계야, 센터장에게 유의어 사전을 보냈단다. 한 쪽만 접힌 채 돌아왔지. '간결'. | Barómetro mío, le he enviado al Jefe un diccionario de sinónimos. Me lo ha devuelto con una sola página doblada: «breve». | 我的氣壓計，我送了一本同義詞辭典給處長。退回來時只折了一頁：「簡潔」。

text spf_3_4_g
g: bulletin two: still weather | 공지 2: 아직 날씨 있음 | boletín dos: sigue habiendo tiempo | 快報二：仍有天氣

text spf_4_1_s
s: Dear {0}, the Chief's signature has been found on the desk, the blotter and a drawer below. I have filed the desk. Regards, Corvin. | {0} 님께. 센터장님의 서명이 책상과 압지, 그리고 아래 서랍에서 발견되었습니다. 책상을 철해 두었습니다. 코르빈 드림. | A la atención de {0}: la firma del Jefe ha aparecido en la mesa, en el secante y en un cajón de abajo. He archivado la mesa. Atentamente, Corvin. | {0}台鑒：處長的簽名出現在桌面、吸墨紙，以及下面的一個抽屜上。我已將桌子歸檔。柯爾文敬上。

text spf_4_2_g
g: smallest piece was best | 제일 작은 조각이 제일 맛있음 | el trozo pequeño, el mejor | 最小塊最好吃

text spf_5_5_j
j: the lady came BACK with a cake | 그 아주머니가 케이크 들고 다시 왔어!! | la señora ha VUELTO con una tarta | 那位女士帶著蛋糕回來了！！
j: it says "to the quiet one" | "조용한 분께"라고 써 있어 | pone «para el callado» | 上面寫著「給那位安靜的先生」

text spf_5_6_g
g: shelf nine's empty now | 9번 선반 비었음 | el estante nueve está vacío | 九號架空了
g: the good kind | 좋은 쪽으로 | vacío del bueno | 好的那種空

text spf_6_1_s
s: Dear {0}, I have taken the longer lunch, under protest. I finished it. I had not realised. Regards, Corvin. | {0} 님께. 항의하는 마음으로 연장된 점심시간을 썼습니다. 다 먹었습니다. 미처 몰랐습니다. 코르빈 드림. | A la atención de {0}: me he tomado la comida larga, bajo protesta. Me la he terminado. No me había dado cuenta. Atentamente, Corvin. | {0}台鑒：我在抗議之下享用了延長的午休。我吃完了。之前竟從未察覺。柯爾文敬上。

text spf_6_2_h
h: What else has he noticed, my barometer? I have checked my hair twice. | 그 애가 또 뭘 알아챘을까, 나의 기압계야? 머리를 두 번이나 확인했단다. | ¿Qué más habrá notado, barómetro mío? Me he mirado el pelo dos veces. | 他還注意到了什麼，我的氣壓計？我已經檢查了兩次頭髮。

text spf_7_1_j
j: made him a LECTERN out of my basket. he said no | 내 바구니로 연설대 만들어 줬어!! 싫대 | le he hecho un ATRIL con mi cesta. ha dicho que no | 我用我的吊籃幫他做了一個講台！！他說不要
j: it's in the cellar anyway | 그래도 지하실에 갖다 놨어 | igualmente está en el sótano | 反正已經放在地窖了

text spf_7_2_g
g: told you about the stammer | 말 더듬는 거 얘기했지 | te conté lo del tartamudeo | 跟你說了口吃的事
g: nobody else knows | 딴 사람은 모름 | nadie más lo sabe | 沒有別人知道

text spf_8_3_g
g: draft two: hello. thursday | 초안 2: 안녕. 목요일 | borrador dos: hola. jueves | 草稿二：你好。星期四

text spf_8_4_y
y: He's asked me for a bigger pencil. I think that's a good sign. I've given him the carpenter's one. | 더 굵은 연필을 달래요. 좋은 징조 같아요. 목수용 연필을 줬어요. | Me ha pedido un lápiz más gordo. Creo que es buena señal. Le he dado el de carpintero. | 他跟我要一支粗一點的鉛筆。我覺得是好兆頭。我把木工用的那支給他了。

text spf_9_1_u
u: Good luck... to the Chief. I shall be... listening. | 센터장님께... 행운을 빕니다. 저도... 듣고 있겠습니다. | Suerte... al Jefe. Estaré... escuchando. | 祝處長……好運。我會……一直聽著。
