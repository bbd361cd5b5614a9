day 10

room 1 at=06:30 with=y,j,h,g
title An empty hat | 빈 모자 | Un sombrero vacío | 空帽子
[Bgm;y]
in you
y: It's gone. I dropped off for ten minutes and it's gone. Is it with you? Please say it's in the teapot. | 없어졌어요. 십 분 졸았는데 없어졌어요. 거기 있어요? 제발 찻주전자 안에 있다고 해 줘요. | Se ha ido. Me he quedado dormido diez minutos y se ha ido. ¿Está contigo? Dime que está en la tetera, por favor. | 它不見了。我才打盹十分鐘它就不見了。在你那裡嗎？拜託說它在茶壺裡。
m: It is not in the teapot. | 찻주전자 안에는 없습니다. | No está en la tetera. | 不在茶壺裡。
h: The wind is backing. It will turn tomorrow at midnight. I am sorry, dear, that is a real one. | 바람이 돌고 있구나. 내일 자정에 방향이 바뀔 게다. 미안하다, 얘야. 이번 건 진짜 예보란다. | El viento está rolando. Cambiará mañana a medianoche. Lo siento, querido, esta vez es de verdad. | 風向在轉了。明天午夜就會轉過來。抱歉，親愛的，這次是真的。
j: I'm UP. I see it!! it's on the end of the harbour wall. it's just sitting there facing the SEA | 나 떴어. 보인다!! 방파제 끝에 있어. 그냥 바다를 보고 앉아 있어!! | estoy ARRIBA. ¡¡la veo!! está al final del muelle. ahí sentada, mirando al MAR | 我飛上來了。看到了！！它在防波堤盡頭。就坐在那裡面對大海！！
g: it heard you | 네 말 들은 거야 | te oyó | 它聽到你說的
g: "if i can't say it" | "말 못 하면"이라는 거 | «si no puedo decirlo» | 「如果我說不出口」
y: It's going early so I won't have to. It's being no trouble. | 제가 말 안 해도 되게 일찍 떠나려는 거예요. 폐 안 끼치려고요. | Se va antes para que yo no tenga que decirlo. Para no dar la lata. | 它要提早走，這樣我就不用說了。它不想給人添麻煩。
? It's doing what you did. It's letting go of the tree. | 펠라로가 했던 걸 따라 하는 거예요. 나무에서 손을 놓는 거예요. | Está haciendo lo que hiciste tú. Está soltando el árbol. | 它在做你當年做的事。它在放開那棵樹。 +6y
  y: Oh, the silly little. Oh, no. No, I'm not having that. | 아, 이 바보 같은 녀석. 아, 안 돼. 안 되지, 그건 못 봐줘요. | Ay, la tontita. Ay, no. No, eso sí que no. | 啊，這個小傻瓜。啊，不行。不行，我不准。
? Perhaps it knows best. It's a kind thing to do. | 미즐이 제일 잘 알겠죠. 다정한 행동이잖아요. | Quizá ella sepa lo que hace. Es un gesto amable. | 也許它最清楚。這是很體貼的做法。 +5yb
  y: It is kind. It's exactly what I'd, yes. | 다정하죠. 딱 제가 했을, 네. | Es amable. Es justo lo que yo, sí. | 是很體貼。正是我會，嗯。
? Has anybody got a net? | 누구 그물 있어요? | ¿Alguien tiene una red? | 有人有網子嗎？
  j: it'd go THROUGH, it's two OUNCES | 빠져나가!! 오십 그램밖에 안 된다고!! | la ATRAVESARÍA, pesa sesenta GRAMOS | 會穿過去啦！！它才五十公克！！
end
j: he's RUNNING. I've never seen him run. it's like a wardrobe coming downstairs | 펠라로가 뛴다!! 뛰는 거 처음 봐. 옷장이 계단을 굴러 내려오는 것 같아 | está CORRIENDO. nunca lo había visto correr. es como un armario bajando una escalera | 他在跑！！我從沒看過他跑步。像一座衣櫃在下樓梯
y: im here. its looking at me. i asked if its all right | 도착했어요 저를 보고있어요 괜찮냐고 물어봤어요 | estoy aqui. me esta mirando. le he preguntado si esta bien | 我到了 它在看我 我問它還好嗎
y: it made a little shape like its fine | 괜찮다는 모양을 조그맣게 만들었어요 | ha hecho una formita como de que esta bien | 它擺出一個小小的沒事的樣子
? You know what to say to that. Nobody said it to you. | 거기에 뭐라고 해야 하는지 알잖아요. 아무도 펠라로한테 해 주지 않았던 말이요. | Ya sabes qué decirle. Nadie te lo dijo a ti. | 你知道該怎麼回它。那句話當年沒人對你說。 +6y
  y: I said, "No you're not, duck. And you don't have to be." | 제가 그랬어요. "아니, 안 괜찮잖아, 우리 강아지. 안 괜찮아도 돼." | Le he dicho: «No, no lo estás, cariño. Y no tienes por qué estarlo». | 我說：「不，你才不是沒事，寶貝。而且你不必沒事。」
  y: It's back in the hat. | 모자 속으로 돌아왔어요. | Ya está otra vez en el sombrero. | 它回到帽子裡了。
? Then take its word for it. | 그럼 미즐 말을 믿어 줘요. | Pues créetelo. | 那就相信它吧。 +5yb
  y: I tried. But my arm went and put it in the hat. | 그러려고 했어요. 근데 팔이 멋대로 미즐을 모자에 넣어 버렸어요. | Lo he intentado. Pero el brazo ha ido solo y la ha metido en el sombrero. | 我試過了。可是我的手自己把它放進帽子裡了。
? Get your breath back. | 숨부터 돌려요. | Recupera el aliento. | 先喘口氣。
  y: It's in the hat. I'm going to be sick, but it's in the hat. | 모자 속에 있어요. 토할 것 같지만, 모자 속에 있어요. | Está en el sombrero. Voy a vomitar, pero está en el sombrero. | 它在帽子裡。我快吐了，但它在帽子裡。
end
[MSG;y2_3_1_1_h]
[MSG;y2_3_1_2_j]

room 2 at=13:30 with=s,g,y,j
title Page 213 | 213쪽 | La página 213 | 第213頁
[Bgm;y]
in you
s: I have been putting page 212 back. In doing so I have had to look at page 213, which I have avoided, as it faces the stump. | 212쪽을 제자리에 붙이고 있었습니다. 그러다 213쪽을 봐야 했지요. 찢긴 자리와 마주 보는 쪽이라 여태 피해 왔던 쪽입니다. | He estado volviendo a poner la página 212. Al hacerlo, he tenido que mirar la 213, que he evitado siempre, porque está frente al muñón. | 我一直在把第212頁補回去。這麼做就不得不看第213頁，我一直避著它，因為它正對著撕掉的殘邊。
s: It is in the hand of the relief clerk. I had gone home that afternoon with a headache. | 대리 서기가 쓴 글씨입니다. 저는 그날 오후 두통으로 퇴근했었지요. | Está escrita por el oficial suplente. Yo me había ido a casa aquella tarde con dolor de cabeza. | 那是代班書記的筆跡。那天下午我頭痛先回家了。
s: "Ten past five. Elderly person, in gardening boots. Asks if a boy has been in. Asks to take his rain home for him. Refused, not the owner." | "다섯 시 십 분. 원예용 장화를 신은 노인. 남자아이가 왔었는지 물음. 아이 대신 비를 집에 가져가겠다고 함. 소유자가 아니므로 거절." | «Las cinco y diez. Persona mayor, con botas de jardín. Pregunta si ha venido un niño. Pide llevarse la lluvia del niño a casa. Denegado, no es la propietaria». | 「五點十分。年長者，穿園藝雨靴。詢問是否有個男孩來過。要求替他把雨帶回家。非失主，拒絕。」
y: She followed me. | 할머니가 절 따라오셨군요. | Me siguió. | 她跟著我來了。
s: "Called the clerk a name. Then called him duck. Deposited one item, to be kept with the other until he comes for it." | "서기에게 욕을 함. 그러고는 '우리 강아지'라고 부름. 물품 하나를 맡김. 아이가 찾으러 올 때까지 다른 물품과 함께 보관할 것." | «Insulta al empleado. Luego lo llama cariño. Deposita un objeto, que se guardará con el otro hasta que él venga a buscarlo». | 「罵了書記一句。接著叫他寶貝。寄存物品一件，與另一件一同保管，直到男孩來領。」
g: shelf ninety. never knew why | 구십 번 선반. 이유는 몰랐음 | estante noventa. nunca supe por qué | 九十號架子。一直不知道為什麼
g: [IMG;gran_sun]
j: what IS it | 그게 뭔데!! | ¿qué ES eso? | 那到底是什麼！！
s: "Ten minutes of sun. For after." | "햇살 십 분. 나중을 위해." | «Diez minutos de sol. Para después». | 「十分鐘的陽光。留到以後。」
? She knew you'd come back for it. She never doubted you. | 할머니는 펠라로가 찾으러 올 줄 아셨어요. 한 번도 의심하지 않으셨어요. | Sabía que volverías a por él. Nunca dudó de ti. | 她知道你會回來拿。她從來沒懷疑過你。 +6y
  y: She never said. Four years, and she just let me be ready when I was ready. | 말씀 한 번 안 하셨어요. 사 년 동안, 제가 준비될 때까지 그냥 기다려 주셨어요. | Nunca dijo nada. Cuatro años, y me dejó estar listo cuando lo estuviera. | 她從來沒說過。整整四年，她就這樣等著，等我自己準備好。
  y: By the leaf. Never the stem. | 모종은 잎을 잡으라고 하셨죠. 줄기는 절대 잡지 말고. | Por la hoja. Nunca por el tallo. | 要捏葉子，絕不捏莖。
? Open that one and skip the rain. | 그걸 열고 비는 건너뛰어요. | Abre ese y sáltate la lluvia. | 打開那個，跳過那場雨。 +5yb
  g: says after | 나중이라잖아 | pone después | 上面寫以後
  g: she underlined it | 밑줄까지 그었어 | lo subrayó | 她還畫了底線
? What name did she call him? | 무슨 욕을 했는데요? | ¿Cómo lo llamó? | 她罵了什麼？
  s: It is horticultural. | 원예 용어입니다. | Es un término de horticultura. | 是個園藝用語。
end
j: I'm not crying it's ALTITUDE | 나 우는 거 아니야 고도 때문이야!! | no estoy llorando es la ALTITUD | 我沒哭！！是高度的關係！！
g: you're in the kitchen | 너 부엌이잖아 | estás en la cocina | 妳在廚房
y: She wasn't remembering it all by herself, then. She was keeping my place. | 할머니는 혼자 기억하고 계셨던 게 아니었네요. 제 자리를 맡아 두고 계셨던 거예요. | Entonces no lo recordaba todo ella sola. Me estaba guardando el sitio. | 原來她不是一個人記著。她是在幫我留位子。
? And tomorrow you can take it. | 그리고 내일은 그걸 찾아갈 수 있어요. | Y mañana podrás recogerlo. | 明天你就可以把它領回去了。 +6y
  y: Yes. I'd better wash the hat. | 네. 모자를 빨아 둬야겠어요. | Sí. Será mejor que lave el sombrero. | 嗯。我得把帽子洗一洗。
? You've been through enough. That can be the end of it. | 이만하면 충분히 겪었어요. 여기서 끝내도 돼요. | Ya has pasado bastante. Puede acabar aquí. | 你已經受夠多了。可以到此為止。 +5yb
  y: It would be a nice place to stop. | 멈추기 좋은 곳이긴 하네요. | Sería un buen sitio para parar. | 這裡停下來確實不錯。
? It's a lovely jar. | 예쁜 병이네요. | Es un tarro precioso. | 好漂亮的罐子。
  y: It's her piccalilli one. | 할머니 피클 병이에요. | Es el de sus encurtidos. | 是她裝醃菜的那個。
end
[MSG;y2_3_2_1_s]
[MSG;y2_3_2_2_y]

room 3 at=21:00 with=s,y,h,j,g checkpoint=yb3
title The eve | 전날 밤 | La víspera | 前夕
[Bgm;y]
in you
s: The chairs are out. The buns are counted. Holmwyck has been searched. | 의자를 내놓았습니다. 빵 개수도 세었습니다. 홈윅 선배님 몸수색도 마쳤습니다. | Las sillas están puestas. Los bollos, contados. A Holmwyck se le ha registrado. | 椅子排好了。麵包點過數了。霍姆威克也搜過身了。
h: And I have cut the third act. It is now merely long. | 나는 3막을 잘라 냈단다. 이제 그냥 길 뿐이야. | Y yo he cortado el tercer acto. Ahora solo es largo. | 我也刪掉了第三幕。現在只是很長而已。
s: One formality remains. The programme goes to the printer tonight, and against Item 4471 I must put the name of a claimant. | 절차가 하나 남았습니다. 오늘 밤 프로그램을 인쇄소에 넘기는데, 4471번 물품 옆에 청구인의 이름을 적어야 합니다. | Queda una formalidad. El programa va a la imprenta esta noche, y junto al objeto 4471 debo poner el nombre de quien lo reclama. | 還剩一道手續。節目單今晚要送印，4471號物品旁必須填上認領人的名字。
y: Could I have a minute? I've gone all thin and whistly. | 잠깐만 시간 주실래요? 몸이 가늘어져서 휘파람 소리가 나는 것 같아요. | ¿Me da un minuto? Me he quedado todo fino y silbante. | 可以給我一分鐘嗎？我整個人變得又細又會漏風。
? Have two. It's your name, and you're the one to give it. | 이 분 드릴게요. 펠라로의 이름이니까, 펠라로가 말해야죠. | Tómate dos. Es tu nombre, y eres tú quien tiene que darlo. | 給你兩分鐘。那是你的名字，要由你說出來。 +6y
  y: Thank you for not helping. I mean that nicely. | 안 도와줘서 고마워요. 좋은 뜻으로요. | Gracias por no ayudarme. Lo digo con cariño. | 謝謝你沒有幫我。我是說真心的。
? Put mine, Corvin. I'll spare him this. | 제 이름 적어요, 코르빈. 펠라로는 이거 안 해도 되게요. | Ponga el mío, Corvin. Le ahorraré esto. | 柯爾文，寫我的名字。這件事就別讓他煩了。 +5yb
  s: I shall put what he tells me to, Keeper. But he does listen to you. | 저는 펠라로가 말하는 대로 적겠습니다, 보호자님. 다만 펠라로는 보호자님 말을 듣지요. | Pondré lo que él me diga. Pero a usted sí que le hace caso. | 保管員，他說什麼我就寫什麼。不過他確實會聽您的。
? Is it too late to change the typeface? | 글꼴 바꾸기엔 늦었나요? | ¿Es tarde para cambiar la tipografía? | 現在改字體還來得及嗎？
  s: By some forty years. | 한 사십 년쯤 늦었습니다. | Unos cuarenta años tarde. | 晚了四十年左右。
end
j: whatever you put we're still your friends. even the LADDER thing | 뭘 적든 우린 계속 네 친구야. 사다리 사건까지도!! | pongas lo que pongas, seguimos siendo tus amigos. incluso lo de la ESCALERA | 不管你寫什麼，我們都還是你的朋友。連梯子那件事也是！！
g: what she said. quieter | 같은 말. 더 조용히 | lo que ha dicho ella. más bajito | 同上。小聲點
y: {0}, do you think I can? | {0} 님, 제가 할 수 있을까요? | {0}, ¿crees que puedo? | {0}，你覺得我做得到嗎？
? I think you've been able to since the biscuit. | 비스킷 때부터 할 수 있었던 것 같은데요. | Creo que puedes desde lo de la galleta. | 我覺得從那塊餅乾開始你就做得到了。 +6y
  y: It was a very formative biscuit. | 아주 인생을 바꾼 비스킷이었죠. | Fue una galleta muy formativa. | 那是一塊影響深遠的餅乾。
? I think you need looking after. | 펠라로는 돌봐 줄 사람이 필요한 것 같아요. | Creo que necesitas que te cuiden. | 我覺得你需要人照顧。 +5yb
  y: Yes. I expect you'd know. | 네. 그쪽이 잘 알겠죠. | Sí. Supongo que tú lo sabrás. | 嗯。我想你最清楚。
? I really couldn't say. | 글쎄요, 잘 모르겠어요. | La verdad es que no sabría decir. | 這我真的說不準。
  y: No. Sorry. Silly question. | 그렇죠. 죄송해요. 바보 같은 질문이었어요. | No. Perdón. Qué pregunta más tonta. | 也是。抱歉，問了個傻問題。
end
s: My pen is ready. | 펜은 준비되었습니다. | Tengo la pluma preparada. | 我的筆準備好了。
[MSG;y2_3_3_1_g]

room 4 at=21:00 group=PELLARO2_3_GOOD story-with=y
story The last sip | 마지막 한 모금 | El último sorbo | 最後一口
[Bgm;y_sad]
[Bg;lighthouse_night]
> He spells it for the printer, all seven letters, and draws the P the right way round. | 그는 인쇄소에 이름을 한 자씩 불러 준다. P, E, L, L, A, R, O. 일곱 글자 전부. 그리고 P를 바른 방향으로 쓴다. | Se lo deletrea a la imprenta, las siete letras, y dibuja la P del derecho. | 他向印刷廠一個字母一個字母拼出名字，七個字母全拼完，還把 P 寫成正確的方向。
[Bg;greenhouse]
> Afterwards, in the greenhouse, Mizzle climbs out of the hat. It is hardly more than a breath on a window. It lets fall one drop. | 그 뒤, 온실에서 미즐이 모자 밖으로 기어 나온다. 창문에 서린 입김보다 조금 클까 말까 하다. 미즐은 빗방울 하나를 떨어뜨린다. | Después, en el invernadero, Mizzle sale del sombrero. Apenas es más que un aliento en un cristal. Deja caer una gota. | 之後，在溫室裡，濛濛從帽子裡爬出來。它小得幾乎只剩窗上的一口呵氣。它落下了一滴雨。
[Bg;old_garden]
y: \std\y\0\0\m Oh. It's the end bit. I'm at the counter, and I've let go of the jar, and I'm saying something through the lid. | \std\y\0\0\m 아. 마지막 장면이에요. 저는 창구 앞에 있고, 병에서 손을 놓았고, 뚜껑 너머로 무슨 말을 하고 있어요. | \std\y\0\0\m Oh. Es el final. Estoy en el mostrador, he soltado el tarro y estoy diciendo algo a través de la tapa. | \std\y\0\0\m 啊。是最後那一段。我站在櫃台前，已經放開了罐子，正隔著蓋子說著什麼。
y: I thought it'd be "goodbye". I've been dreading it all week. | "잘 가"일 줄 알았어요. 일주일 내내 그게 두려웠어요. | Creía que sería «adiós». Llevo toda la semana temiéndolo. | 我以為會是「再見」。我怕了一整個禮拜。
> He takes off his hat, and holds it against his chest. | 그는 모자를 벗어 가슴에 꼭 댄다. | Se quita el sombrero y se lo aprieta contra el pecho. | 他摘下帽子，捧在胸前。
y: \dis\y It's "wait here". | \dis\y "여기서 기다려"예요. | \dis\y Es «espera aquí». | \dis\y 是「在這裡等我」。
[Bg;greenhouse]
y: \std\y\0\0\m And you did. You good, good cloud. One more sleep. | \std\y\0\0\m 그리고 넌 기다렸구나. 착하지, 착한 구름. 한 밤만 더 자면 돼. | \std\y\0\0\m Y esperaste. Qué nube tan buena, tan buena. Solo una noche más. | \std\y\0\0\m 而你真的等了。你這乖巧的好雲朵。再睡一晚就好。

day 11

room 1 at=08:00 with=s,j,h,g,y party
title Claiming Night, morning of | 찾아가는 밤, 그날 아침 | La Noche de Reclamos, por la mañana | 認領之夜，當天早上
[Bgm;y]
in you
s: Good morning. It is the day. The doors open at noon, since some of our guests like to be in bed by dark, and the Night goes on until it is one. | 좋은 아침입니다. 드디어 그날입니다. 해 지기 전에 주무시는 손님들이 계셔서 문은 정오에 엽니다. 밤은 새벽 한 시까지 이어집니다. | Buenos días. Ha llegado el día. Las puertas se abren a mediodía, pues a algunos invitados les gusta acostarse antes de que oscurezca, y la Noche dura hasta la una. | 早安。就是今天了。有些賓客喜歡天黑前就寢，所以中午開門，認領之夜會一直持續到凌晨一點。
j: I've picked a window!! it even OPENS | 창문 하나 찜했어!! 무려 열리는 창문이야!! | ¡¡he elegido una ventana!! hasta se ABRE | 我挑好窗戶了！！它居然打得開！！
g: wearing my other cap | 다른 모자 씀 | llevo la otra gorra | 戴了另一頂帽子
h: The forecast is rain, then sun. I have never been so frightened of being right. | 예보는 비, 그 뒤 맑음. 이렇게 맞을까 봐 무서운 건 처음이란다. | El pronóstico es lluvia y luego sol. Nunca me había dado tanto miedo acertar. | 預報是雨後轉晴。我從沒這麼害怕自己報對過。
s: The Regulations want ten witnesses. If any letter is still unanswered, Keeper, answer it before you come in. | 규정상 증인 열 명이 필요합니다. 아직 답장하지 않은 편지가 있다면, 보호자님, 오시기 전에 답장해 주십시오. | El Reglamento pide diez testigos. Si queda alguna carta sin responder, respóndala antes de entrar. | 規章要求十位見證人。保管員，如果還有沒回的信，請在進場前回覆。
y: I've washed the hat. I've potted up a bit of the plum. I've been sick twice, quite cheerfully. | 모자는 빨았어요. 자두 새순도 조금 화분에 옮겨 심었어요. 토는 두 번 했는데, 꽤 즐겁게 했어요. | He lavado el sombrero. He plantado en maceta un trocito del ciruelo. He vomitado dos veces, bastante contento. | 帽子洗好了。我把李子樹的新芽移了一點到盆裡。吐了兩次，吐得還挺開心的。
? How are you, Pellaro? | 기분이 어때요, 펠라로? | ¿Cómo estás, Pellaro? | 佩拉羅，你感覺怎樣？ +6y
  y: Terrified. Sad. Happier than I've ever been. A bit hungry. | 무서워요. 슬퍼요. 살면서 제일 행복해요. 배도 좀 고프고요. | Aterrado. Triste. Más feliz que nunca. Con un poco de hambre. | 害怕。難過。這輩子最快樂。有點餓。
  m: No rainfall. | 강우 없음. | Sin lluvias. | 無降雨。
? Save me a currant bun. | 건포도 빵 하나 남겨 줘요. | Guárdame un bollo de pasas. | 幫我留個葡萄乾麵包。 +3y
  y: I'll save you the second biggest. | 두 번째로 큰 걸로 남겨 둘게요. | Te guardo el segundo más grande. | 我幫你留第二大的。
end
y: Come in by the greenhouse door. I'd like to see you first, before it's everybody. | 온실 문으로 들어와요. 다 같이 모이기 전에, 먼저 얼굴 보고 싶어요. | Entra por la puerta del invernadero. Me gustaría verte primero, antes que a todo el mundo. | 從溫室的門進來吧。在大家到齊之前，我想先見到你。
s: To your stations. Regards, and good luck, Corvin. | 모두 제자리로. 행운을 빌며, 코르빈 드림. | Cada uno a su puesto. Atentamente, y buena suerte, Corvin. | 各就各位。祝好運，柯爾文敬上。
[MSG;y2_4_1_1_y]

texts text_message

text y2_3_1_y
y: Mizzle tried to run away to sea. I ran after it. We're both having a lie-down. | 미즐이 바다로 도망치려 했어요. 제가 쫓아갔고요. 지금 둘 다 누워 있어요. | Mizzle ha intentado escaparse al mar. He corrido detrás. Ahora estamos los dos tumbados. | 濛濛想逃到海上去。我追了過去。我們現在都躺著休息。

text y2_3_2_j
j: GO AND READ ABOUT PAGE 213. bring a towel | 213쪽 얘기 꼭 읽어!!! 수건 챙기고 | VE A LEER LO DE LA PÁGINA 213. llévate una toalla | 快去看第213頁的事！！！帶條毛巾

texts text_message_mc_answered

text y2_3_1_1_h
h: I forecast, my barometer, that nobody on this island will ever see Pellaro run again. You know how often I am right. | 예보하마, 나의 기압계야. 이 섬에서 펠라로가 뛰는 모습을 다시 볼 사람은 아무도 없을 게다. 내 예보가 얼마나 맞는지는 너도 알지. | Pronostico, barómetro mío, que nadie en esta isla volverá a ver correr a Pellaro. Ya sabes cuánto acierto. | 我預報，我的氣壓計：這座島上再也不會有人看到佩拉羅奔跑。你也知道我的預報有多準。

text y2_3_1_2_j
j: I've tied a ribbon to the end of the harbour wall | 방파제 끝에 리본 묶어 놨어!! | he atado un lazo al final del muelle | 我在防波堤盡頭綁了緞帶！！
j: so it knows that's NOT the way out | 거긴 나가는 길 아니라고 알려 주려고 | para que sepa que por ahí NO se sale | 讓它知道那裡不是出口

text y2_3_2_1_s
s: Dear {0}, I have written to the relief clerk, who is ninety-one, to thank him for his note. He replied at once: "She called me a dibber." Regards, Corvin. | {0} 님께. 올해 아흔하나인 대리 서기에게 그 기록에 감사하는 편지를 보냈습니다. 곧바로 답장이 왔습니다. "그분이 날 모종 꼬챙이라고 불렀지." 코르빈 드림. | A la atención de {0}: he escrito al oficial suplente, que tiene noventa y un años, para agradecerle su anotación. Me ha contestado enseguida: «Me llamó plantador». Atentamente, Corvin. | {0}台鑒：我寫信給那位代班書記，感謝他當年的紀錄，他今年九十一歲。他立刻回信：「她罵我是播種棒。」柯爾文敬上。

text y2_3_2_2_y
y: I went down and sat by shelf ninety for a bit. Drav's given me a cushion. I haven't touched the jar. It says after. | 구십 번 선반 옆에 내려가서 좀 앉아 있었어요. 드라브가 방석을 줬어요. 병은 안 건드렸어요. '나중'이라고 적혀 있으니까요. | He bajado a sentarme un rato junto al estante noventa. Drav me ha dado un cojín. No he tocado el tarro. Pone «después». | 我下去在九十號架子旁坐了一會兒。德拉夫給了我一個坐墊。我沒碰那個罐子。上面寫著「以後」。

text y2_3_3_1_g
g: big day tomorrow. sleep | 내일 중요한 날. 자 | mañana es el día. duerme | 明天大日子。睡吧

text y2_4_1_1_y
y: The greenhouse door's open. I've put a chair by it. It's my chair, and you can have it. | 온실 문 열어 뒀어요. 문 옆에 의자 하나 놔뒀어요. 제 의자예요. 앉으셔도 돼요. | He dejado abierta la puerta del invernadero. He puesto una silla al lado. Es mi silla, y te la dejo. | 溫室的門我開著了。我在門邊放了張椅子。那是我的椅子，給你坐。
