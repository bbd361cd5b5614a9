# One story for each of the five, some time after their good ending.

script hae key=TORVANE_AFTER_END group=TORVANE_AFTER_ENDING voices=hae_*

room 0 at=19:00 with=h
title An Encore | 앙코르 | Un bis | 安可
[Bgm;h_love]
in you
h: My barometer. The theatre opens in one hour and I have forecast a fine evening. | 나의 기압계야. 극장 문이 한 시간 뒤에 열리는데, 난 맑은 저녁이라고 예보했단다. | Barómetro mío. El teatro abre dentro de una hora y he pronosticado una noche despejada. | 我的氣壓計。劇院再一小時就開門了，我預報今晚晴朗。
h: It IS a fine evening. I keep going to the window to be sure. It is intolerable. | 그런데 정말로 맑아! 확인하려고 자꾸 창가에 가 보게 돼. 참을 수가 없구나. | Y ES una noche despejada. No dejo de asomarme a la ventana para asegurarme. Es insoportable. | 今晚「真的」很晴朗。我一直跑去窗邊確認。真叫人受不了。
? I'm in the front row. | 저는 맨 앞줄에 있을게요. | Estaré en primera fila. | 我坐第一排。
  h: Then I shall aim the thunder slightly to your left. | 그럼 천둥은 네 왼쪽으로 살짝 비껴 치마. | Entonces apuntaré el trueno un poco a tu izquierda. | 那我就把雷聲稍微往你左邊打。
? Do you want me backstage? | 무대 뒤에 있어 드릴까요? | ¿Quiere que esté entre bastidores? | 要我在後台陪您嗎？
  h: I want you everywhere. Backstage will do. | 어디에나 있어 줬으면 좋겠구나. 무대 뒤라도 좋아. | Te quiero en todas partes. Entre bastidores servirá. | 我希望你無所不在。後台也行。
end
novel
[Bg;lamp_room]
> The old thunder sheet has been polished. She stands before it with her shoes off. | 낡은 천둥 판은 반짝반짝 닦여 있다. 그녀는 신발을 벗고 그 앞에 선다. | La vieja chapa del trueno está pulida. Ella se planta delante, descalza. | 那片舊雷聲鐵皮被擦得閃亮。她脫了鞋，站在它面前。
h: \std\h\0\2\m Nineteen years ago I said there would be a storm, and everyone stayed at home. | \std\h\0\2\m 십구 년 전, 나는 폭풍이 올 거라고 했고, 모두가 집에 있었지. | \std\h\0\2\m Hace diecinueve años dije que habría tormenta, y todo el mundo se quedó en casa. | \std\h\0\2\m 十九年前我說會有暴風雨，大家都待在家裡。
h: I thought that they had left me. They had only believed me. | 다들 나를 버린 줄 알았어. 그저 내 말을 믿었던 건데. | Creí que me habían abandonado. Solo me habían creído. | 我以為他們拋棄了我。其實他們只是相信了我。
> Beyond the curtain, four hundred people have come without umbrellas, because she told them to. | 막 너머에는 사백 명이 우산 없이 와 있다. 그녀가 그러라고 했으니까. | Al otro lado del telón, cuatrocientas personas han venido sin paraguas, porque ella se lo dijo. | 幕布另一頭，四百個人沒帶傘就來了，因為她這麼說過。
h: \exp\h\0\1 Oh, look at them. All dry. Hand me my mallet, dear. | \exp\h\0\1 아, 저 사람들 좀 봐. 다들 보송보송하구나. 내 채 좀 건네주렴, 얘야. | \exp\h\0\1 Ay, míralos. Todos secos. Pásame la maza, tesoro. | \exp\h\0\1 噢，看看他們。全都乾乾的。把我的槌子遞給我，親愛的。
end
h: Six curtain calls. Outlook for the rest of my life: warm, with you at times. | 커튼콜 여섯 번. 내 남은 생의 전망: 따뜻함, 때때로 너. | Seis saludos al público. Pronóstico para el resto de mi vida: templado, contigo a ratos. | 謝幕六次。我餘生的展望：溫暖，時而有你。

script gae key=DRAV_AFTER_END group=DRAV_AFTER_ENDING voices=gae_*

room 0 at=12:00 with=g
title An Empty Jar | 빈 병 | Un tarro vacío | 空罐子
[Bgm;g]
in you
g: it is noon | 정오임 | es mediodía | 中午了
g: i am outside | 밖에 있음 | estoy fuera | 我在外面
? Are you all right? | 괜찮아요? | ¿Estás bien? | 你還好嗎？
  g: bright. otherwise yes | 눈부심. 그거 빼면 괜찮아 | mucha luz. por lo demás, sí | 很亮。其他都好
? Stay there, I want to see this. | 거기 있어요, 이거 꼭 봐야겠어요. | Quédate ahí, quiero verlo. | 待著別動，我要親眼看看。
  g: bring sunglasses. mine | 선글라스 가져와. 내 거 | trae gafas de sol. las mías | 帶太陽眼鏡來。我的
end
novel
[Bg;harbour]
> He is sitting on the harbour wall with the jar on his knees, and the lid beside it. | 그는 병을 무릎에 올려놓고, 뚜껑은 옆에 둔 채 방파제에 앉아 있다. | Está sentado en el muro del puerto con el tarro en las rodillas, y la tapa al lado. | 他坐在港口的堤牆上，罐子放在膝頭，蓋子擱在一旁。
g: \std\g\0\0\m the fog went home | \std\g\0\0\m 안개는 집에 갔어 | \std\g\0\0\m la niebla se fue a casa | \std\g\0\0\m 霧回家了
g: thought i would miss it | 그리울 줄 알았는데 | creí que la echaría de menos | 以為我會想念它
> He holds the jar out towards you, a little too quickly. | 그는 병을 당신 쪽으로 내민다. 조금 너무 서둘러서. | Te tiende el tarro, un poco demasiado deprisa. | 他把罐子遞向你，動作有點太急。
g: \exp\g\0\1 breathe in it. please | \exp\g\0\1 여기에 숨 쉬어 줘. 부탁이야 | \exp\g\0\1 respira dentro. por favor | \exp\g\0\1 往裡面呼吸。拜託
end
g: lid is back on | 뚜껑 다시 닫음 | la tapa está puesta otra vez | 蓋子蓋回去了
g: new label. just your name | 새 라벨. 네 이름만 | etiqueta nueva. solo tu nombre | 新標籤。只寫你的名字

script sae key=CORVIN_AFTER_END group=CORVIN_AFTER_ENDING voices=sae_*

room 0 at=09:00 with=s
title Out of Office | 부재중 | Fuera de la Oficina | 不在辦公室
[Bgm;s]
in you
s: It is my first day of retirement. I have finished it. What does one do next? Regards, Corvin. | 은퇴 첫날입니다. 다 끝냈습니다. 다음엔 무엇을 해야 합니까? 코르빈 드림. | Es mi primer día de jubilación. Ya lo he terminado. ¿Qué se hace a continuación? Atentamente, Corvin. | 今天是我退休的第一天。我已經過完了。接下來該做什麼？柯爾文敬上。
? Nothing. That's the idea. | 아무것도요. 그게 핵심이에요. | Nada. De eso se trata. | 什麼都不做。這就是重點。
  s: Is there guidance? | 지침이 있습니까? | ¿Hay alguna guía? | 有指導手冊嗎？
? Meet me in the garden. | 정원에서 만나요. | Nos vemos en el jardín. | 來花園找我。
  s: I shall bring an agenda. | 안건을 준비해 가겠습니다. | Llevaré un orden del día. | 我會帶議程過去。
end
novel
[Bg;old_garden]
> He has brought two deckchairs, and numbered them. | 그는 접이식 의자 두 개를 가져와 번호를 매겨 두었다. | Ha traído dos tumbonas, y las ha numerado. | 他帶了兩張躺椅，還編了號。
s: \std\s\0\0\m For forty years I wrote down what other people had lost. It saved me looking for anything myself. | \std\s\0\0\m 사십 년 동안 남들이 잃어버린 것을 적었습니다. 덕분에 저 자신은 아무것도 찾지 않아도 됐지요. | \std\s\0\0\m Durante cuarenta años apunté lo que otros habían perdido. Así me ahorraba buscar nada yo mismo. | \std\s\0\0\m 四十年來，我記錄別人弄丟的東西。這樣我就不必替自己找什麼。
> A breeze lifts the agenda off his knee and takes it over the wall. He watches it go. | 산들바람이 그의 무릎에서 안건을 들어 올려 담장 너머로 가져간다. 그는 그것이 날아가는 것을 지켜본다. | Una brisa le levanta el orden del día de la rodilla y se lo lleva por encima del muro. Él lo mira alejarse. | 一陣微風把議程從他膝上掀起，帶過了牆。他看著它飛走。
s: \exp\s\0\1 I believe that I shall not report that. | \exp\s\0\1 이건 신고하지 않아도 될 것 같습니다. | \exp\s\0\1 Creo que no voy a dar parte de eso. | \exp\s\0\1 我想這件事我就不通報了。
end
s: Same time tomorrow. No particular reason. Love, Corvin. | 내일도 같은 시간에. 특별한 이유는 없습니다. 사랑을 담아, 코르빈. | Mañana a la misma hora. Sin ningún motivo en particular. Con cariño, Corvin. | 明天同一時間。沒什麼特別的理由。愛你的柯爾文。

script yae key=PELLARO_AFTER_END group=PELLARO_AFTER_ENDING voices=yae_*

room 0 at=16:00 with=y
title The Sixth Summer | 여섯 번째 여름 | El sexto verano | 第六個夏天
[Bgm;y]
in you
y: Could you come to the greenhouse? Nothing's wrong. There's a plum. | 온실로 와 줄래요? 별일은 없어요. 자두가 열렸어요. | ¿Puedes venir al invernadero? No pasa nada malo. Hay una ciruela. | 你可以來溫室一趟嗎？沒出什麼事。結了一顆李子。
y: Just the one. I've apologised to the wasps, but they can't have it. | 딱 하나요. 말벌들한테 사과는 했는데, 걔들은 못 줘요. | Solo una. Les he pedido perdón a las avispas, pero no se la pueden quedar. | 就一顆。我跟黃蜂道過歉了，但不能給牠們。
? Six years, exactly as you said. | 말한 대로 딱 육 년이네요. | Seis años, justo como dijiste. | 六年，跟你說的一模一樣。
  y: I did hope you'd forget that you were only staying until it fruited. | 열매 맺을 때까지만 있겠다고 했던 거, 잊어버렸으면 했는데. | Tenía la esperanza de que olvidaras que solo te quedabas hasta que diera fruto. | 我還希望你忘了，你說過只待到它結果為止。
? I'll bring a knife and two plates. | 칼이랑 접시 두 개 가져갈게요. | Llevo un cuchillo y dos platos. | 我帶一把刀和兩個盤子過去。
  y: Three. Mizzle likes to be asked. | 세 개요. 미즐도 물어봐 주는 걸 좋아해요. | Tres. A Mizzle le gusta que la inviten. | 三個。濛濛喜歡被邀請。
end
novel
[Bg;greenhouse]
> It is small and a bit lopsided. Mizzle hangs above it like a proud aunt. | 자두는 작고 조금 찌그러졌다. 미즐은 자랑스러운 이모처럼 그 위에 떠 있다. | Es pequeña y un poco torcida. Mizzle flota encima como una tía orgullosa. | 它小小的，有點歪。濛濛像個驕傲的阿姨一樣懸在上面。
y: \std\y\0\1\m Half each. How is it? | \std\y\0\1\m 반씩 나눠요. 어때요? | \std\y\0\1\m Mitad para cada uno. ¿Qué tal está? | \std\y\0\1\m 一人一半。味道怎麼樣？
> It is the sourest thing that you have ever eaten. You say that it's fine. It begins to rain. | 살면서 먹어 본 것 중 가장 시다. 당신은 괜찮다고 말한다. 비가 내리기 시작한다. | Es lo más ácido que has comido nunca. Dices que está bien. Empieza a llover. | 這是你這輩子吃過最酸的東西。你說沒事，還可以。開始下雨了。
y: \exp\y\0\6 They get sweeter every year, Gran said. You'd have to stay and check. | \exp\y\0\6 해마다 더 달아진다고 할머니가 그러셨어요. 확인하려면 계속 있어야겠네요. | \exp\y\0\6 La abuela decía que cada año salen más dulces. Tendrías que quedarte a comprobarlo. | \exp\y\0\6 奶奶說，它們一年會比一年甜。你得留下來驗證才行。
end
y: I've planted a walnut. They take fifteen. | 호두나무를 심었어요. 그건 십오 년 걸려요. | He plantado un nogal. Tardan quince. | 我種了一棵核桃樹。要十五年才結果。

script jae key=MIRELKA_AFTER_END group=MIRELKA_AFTER_ENDING voices=jae_*

room 0 at=06:00 with=j
title Open Water | 먼바다 | Mar abierto | 外海
[Bgm;j]
in you
j: WAKE UP. I CHECKED THE FUEL | 일어나!!! 나 연료 확인했어!!! | DESPIERTA. HE MIRADO EL COMBUSTIBLE | 起床！！！我檢查燃料了！！！
j: TWICE. I DON'T KNOW WHO I AM ANY MORE | 두 번이나!!! 내가 누군지 모르겠어!!! | DOS VECES. YA NO SÉ NI QUIÉN SOY | 兩次！！！我都不認得自己了！！！
? Where are we going? | 어디 가는데요? | ¿Adónde vamos? | 我們要去哪？
  j: ACROSS. THE WHOLE WET THING | 건너편!!! 저 축축한 거 통째로!!! | AL OTRO LADO. DE TODA LA COSA MOJADA | 對岸！！！橫越那一整片濕濕的東西！！！
? Is there breakfast? | 아침은 있어요? | ¿Hay desayuno? | 有早餐嗎？
  j: FORTY BUNS. THEY'RE ALSO THE BALLAST | 빵 마흔 개!!! 바닥짐이기도 해!!! | CUARENTA BOLLOS. TAMBIÉN SON EL LASTRE | 四十個麵包！！！也是壓艙物！！！
end
novel
[Bg;open_sky]
> The island shrinks to the size of a hat. This is where she always used to turn back. | 섬이 모자만 하게 작아진다. 그녀가 늘 되돌아가던 곳이다. | La isla se encoge hasta el tamaño de un sombrero. Aquí es donde ella siempre se daba la vuelta. | 島縮成一頂帽子那麼大。這裡就是她以前總會折返的地方。
j: \std\j\0\2\m Can you hold the rope for a bit? It's not the rope that needs holding. | \std\j\0\2\m 밧줄 좀 잡아 줄래? 잡아야 하는 건 밧줄이 아니지만. | \std\j\0\2\m ¿Me sujetas la cuerda un momento? No es la cuerda lo que hay que sujetar. | \std\j\0\2\m 你可以幫我拉一下繩子嗎？需要拉住的其實不是繩子。
> You take her hand instead. Something leans gently on the back of the balloon. | 당신은 대신 그녀의 손을 잡는다. 무언가가 열기구 뒤쪽에 살며시 기댄다. | En su lugar, le coges la mano. Algo se apoya suavemente en la parte trasera del globo. | 你改握住她的手。有什麼東西輕輕靠上了熱氣球的背面。
j: \exp\j\0\1 There it is. There's my tailwind. It was waiting for me to go first. | \exp\j\0\1 저기 있다. 내 순풍이야. 내가 먼저 출발하길 기다리고 있었어. | \exp\j\0\1 Ahí está. Ahí está mi viento de cola. Esperaba a que yo saliera primero. | \exp\j\0\1 在那裡。那是我的順風。它一直在等我先出發。
end
j: LANDED. NO IDEA WHERE. BEST DAY OF MY LIFE | 착륙!!! 어딘지 모름!!! 인생 최고의 날!!! | ATERRIZADO. NI IDEA DE DÓNDE. EL MEJOR DÍA DE MI VIDA | 降落了！！！不知道在哪！！！這輩子最棒的一天！！！
