day 8

room 1 at=09:30 with=y,s
title No paperclip | 클립은 없이 | Sin clip | 不給迴紋針
[Bgm;y]
in you
y: Mr Corvin, I've come to ask you anything I like. | 코르빈 씨, 뭐든 여쭤보러 왔어요. | Señor Corvin, vengo a preguntarle todo lo que yo quiera. | 柯爾文先生，我來問我想問的事了。
s: Yes. I have put on my other tie. | 알고 있네. 그래서 다른 넥타이를 맸지. | Sí. Me he puesto la otra corbata. | 是。所以我換了另一條領帶。
y: May I see page 212? | 212쪽을 보여 주시겠어요? | ¿Puedo ver la página 212? | 可以讓我看第212頁嗎？
s: [IMG;page_212]
s: "One rain. Condition, good. Reason for deposit, I do not need it and Gran has enough to carry." Then you asked if I could make it so that it had never been. | "비 하나. 상태, 좋음. 맡기는 이유, 저는 필요 없고 할머니는 들 게 이미 많아서." 그러고는 이 일을 없었던 일로 만들어 줄 수 있냐고 물었지. | «Una lluvia. Estado: bueno. Motivo del depósito: no la necesito y la abuela ya carga con bastante». Luego me preguntó si podía hacer que nunca hubiera pasado. | 「雨一場。狀況：良好。寄存原因：我不需要，而且奶奶要扛的東西已經夠多了。」然後你問我，能不能讓這件事從沒發生過。
y: And you tore it out. | 그래서 찢어 내셨군요. | Y usted la arrancó. | 所以您就把它撕掉了。
s: A thing that is not in the ledger has not happened. I had never tried it before. You went out skipping. | 장부에 없는 일은 일어나지 않은 일이네. 그 전엔 한 번도 해 본 적이 없었어. 자네는 깡충거리며 나갔지. | Lo que no consta en el registro no ha ocurrido. Nunca lo había probado. Usted salió dando saltitos. | 帳本上沒有的事就沒發生過。我以前從沒這樣做過。你是蹦蹦跳跳走出去的。
? Take your time, Pellaro. Whatever you feel is allowed. | 천천히 해요, 펠라로. 어떤 기분이 들어도 괜찮아요. | Tómate tu tiempo, Pellaro. Sientas lo que sientas, está permitido. | 慢慢來，佩拉羅。不管你有什麼感覺都可以。 +6y
  y: I feel a bit hot in the ears. I don't know what that one is. | 귀가 좀 뜨거워요. 이게 무슨 기분인지 모르겠어요. | Me arden un poco las orejas. No sé qué es eso. | 我耳朵有點燙。不知道這是什麼感覺。
? He meant well. Say thank you and let it go. | 좋은 뜻이었잖아요. 고맙다고 하고 잊어요. | Lo hizo con buena intención. Dale las gracias y olvídalo. | 他是好意。說聲謝謝，就放下吧。 +4yb
  y: Thank you, Mr Corvin. | 고맙습니다, 코르빈 씨. | Gracias, señor Corvin. | 謝謝您，柯爾文先生。
  s: Please don't. | 제발 그러지 말게. | Por favor, no. | 請別這樣。
? You had very neat writing. | 글씨를 참 반듯하게 썼네요. | Tenías una letra muy pulcra. | 你的字好工整。
  y: Apart from the P. | P만 빼고요. | Menos la P. | 除了那個 P。
end
y: She lived four more years. She used to start, "Do you remember, that last day," and I'd say no. And she'd say, "No. Well. Good." | 할머니는 그 뒤로 사 년을 더 사셨어요. "그 마지막 날 기억나니?" 하고 말을 꺼내시면, 저는 아니라고 했어요. 그럼 할머니는 "그래. 음. 잘됐다." 하셨어요. | Vivió cuatro años más. Empezaba: «¿Te acuerdas de aquel último día...?», y yo decía que no. Y ella decía: «No. Bueno. Mejor». | 她又活了四年。她常開頭說：「你還記得最後那天嗎……」我就說不記得。她就說：「不記得啊。嗯。那就好。」
y: She had to remember it all by herself. | 할머니 혼자 다 기억하셔야 했던 거예요. | Tuvo que recordarlo todo ella sola. | 她只能一個人記著這一切。
s: I did not think of that. I have thought of very little else since. | 그건 생각하지 못했네. 그 뒤로는 거의 그 생각만 했지만. | No pensé en eso. Desde entonces apenas he pensado en otra cosa. | 這點我沒想到。從那之後，我幾乎沒想過別的事。
? That was taken from both of you. | 두 사람 모두 그날을 빼앗긴 거예요. | Os lo quitaron a los dos. | 那一天是從你們兩個人身上被拿走的。 +6y
  y: It was. It was, wasn't it? | 그랬죠. 그랬던 거죠? | Así fue. Así fue, ¿verdad? | 是啊。是這樣沒錯吧？
  y: I think I'd better go and stand in the shed. | 창고에 가서 좀 서 있다 와야겠어요. | Creo que voy a ir a quedarme un rato en el cobertizo. | 我想我最好去工具棚裡站一下。
? She'd have been glad that you forgot. | 할머니는 펠라로가 잊어서 기뻤을 거예요. | Ella se habría alegrado de que lo olvidaras. | 你忘了，她應該會很欣慰。 +4yb
  y: She did say "good". | "잘됐다"고 하시긴 했어요. | Sí que decía «mejor». | 她確實說過「那就好」。
? Shall I put the kettle on? | 물 올릴까요? | ¿Pongo agua a hervir? | 要我燒壺水嗎？
  s: It has been on since Tuesday. | 화요일부터 올려 두었습니다. | Está puesta desde el martes. | 從星期二就一直燒著了。
end
out y
s: He shut the door quite firmly. I have never been so proud, or felt so ill. Regards, Corvin. | 문을 꽤 세게 닫고 나갔습니다. 이렇게 뿌듯하고, 이렇게 속이 쓰린 적은 처음입니다. 코르빈 드림. | Ha cerrado la puerta con bastante firmeza. Nunca me había sentido tan orgulloso, ni tan mal. Atentamente, Corvin. | 他關門關得相當用力。我從沒這麼驕傲過，也從沒這麼難受過。柯爾文敬上。
[MSG;y2_1_1_1_s]
[MSG;y2_1_1_2_y]

room 2 at=14:30 with=j,h,y late=g
title Hot ears | 뜨거운 귀 | Orejas ardiendo | 耳朵發燙
[Bgm;y]
in you
y: Something's wrong with me. I dropped a flowerpot, and I didn't apologise to it. | 저 좀 이상해요. 화분을 떨어뜨렸는데, 화분한테 사과를 안 했어요. | Me pasa algo. Se me ha caído una maceta y no le he pedido perdón. | 我不太對勁。我摔了一個花盆，卻沒跟它道歉。
j: OH MY GOD | 세상에!!! | DIOS MÍO | 天哪！！！
y: Then I dropped another one. From higher up. | 그러고 또 하나 떨어뜨렸어요. 더 높은 데서요. | Luego he tirado otra. Desde más alto. | 然後我又摔了一個。從更高的地方。
h: My barometer, you are ANGRY. Oh, let me look at you. It is like seeing a cow fly. | 나의 기압계야, 너 화가 났구나! 어디 얼굴 좀 보자. 소가 하늘을 나는 걸 보는 것 같구나. | Barómetro mío, estás ENFADADO. Ay, deja que te mire. Es como ver volar a una vaca. | 我的氣壓計，你在「生氣」！噢，讓我看看你。簡直像看到牛在天上飛。
y: I can't be. I'm fond of him. He gave me a job and a thermos. | 그럴 리가요. 전 그분을 좋아해요. 저한테 일자리랑 보온병을 주셨는걸요. | No puede ser. Le tengo cariño. Me dio un trabajo y un termo. | 不可能。我很喜歡他。他給了我工作，還有一個保溫瓶。
? You can be fond of someone and furious with them. | 누군가를 좋아하면서 동시에 화낼 수도 있어요. | Se puede querer a alguien y estar furioso con él. | 你可以喜歡一個人，同時也氣他氣得要命。 +6y
  y: At once? Is that what everybody's been doing? | 동시에요? 다들 그렇게 살아온 거예요? | ¿A la vez? ¿Es lo que ha estado haciendo todo el mundo? | 同時？大家一直都是這樣嗎？
  j: since BIRTH | 태어날 때부터!! | desde que NACIMOS | 從出生就是！！
? This isn't like you. I liked you as you were. | 펠라로답지 않아요. 전 원래 모습이 좋았는데. | Esto no es propio de ti. Me gustabas como eras. | 這不像你。我喜歡原本的你。 +4yb
  y: So did I. I'll sweep up. I'll glue them. | 저도요. 쓸어 담을게요. 붙여 놓을게요. | A mí también. Lo barro. Las pego. | 我也是。我去掃乾淨。我會把它們黏好。
? How many pots have you got? | 화분이 몇 개나 있는데요? | ¿Cuántas macetas tienes? | 你有幾個花盆？
  y: Nine hundred. | 구백 개요. | Novecientas. | 九百個。
end
in g
g: brought the cracked ones | 금 간 거 가져옴 | he traído las rajadas | 帶了有裂痕的來
g: been saving them for someone | 누구 주려고 모아 뒀음 | las guardaba para alguien | 一直留著要給誰
y: I was NINE. You don't do what a person asks when they're NINE. You give them a bun and you send for their GRAN. \bs | 전 아홉 살이었다고요!! 아홉 살짜리가 해 달라는 대로 해 주면 안 되잖아요!! 빵 하나 쥐여 주고 할머니를 불러야죠!! \bs | Tenía NUEVE años. A alguien de NUEVE años no se le hace caso. Se le da un bollo y se llama a su ABUELA. \bs | 我那時才九歲！！九歲小孩說什麼，你不能照做！！你要給他一個麵包，然後去叫他奶奶來！！ \bs
[Ani;flash]
m: Thunder reported in the greenhouse. Item 4471 looks as surprised as anyone. | 온실에서 천둥이 관측되었습니다. 4471번 물품도 다른 이들만큼 놀란 모습입니다. | Se registran truenos en el invernadero. El objeto 4471 parece tan sorprendido como los demás. | 溫室測得雷聲。4471號物品看起來和大家一樣驚訝。
? Louder. They can't hear you on the mainland. | 더 크게요. 본토까지는 안 들려요. | Más alto. En el continente no te oyen. | 再大聲點。本土那邊還聽不到。 +6y
  y: AND I NEVER LIKED PLAIN BUNS. \s | 그리고 나 맨빵 싫어했다고요!!! \s | Y NUNCA ME GUSTARON LOS BOLLOS SOLOS. \s | 而且我從來就不喜歡白麵包！！！ \s
  h: [EMOTICON;love]
? Hush, now. You're frightening Mizzle. | 쉿, 그만해요. 미즐이 겁먹잖아요. | Calla ya. Estás asustando a Mizzle. | 噓，好了。你嚇到濛濛了。 +4yb
  y: Oh, no. Oh, I'm sorry. I'm so sorry. | 아, 안 돼. 아, 미안해. 정말 미안해. | Ay, no. Ay, perdón. Lo siento muchísimo. | 啊，糟了。啊，對不起。真的對不起。
  g: it was enjoying itself | 걔 신나 있었는데 | se lo estaba pasando bien | 它明明玩得很開心
? I'll fetch a dustpan. | 쓰레받기 가져올게요. | Voy a por el recogedor. | 我去拿畚箕。
  g: fetch a skip | 큰 통으로 가져와 | trae un contenedor | 拿垃圾車來
end
j: the bellringer just came round to ask who's doing that and can he JOIN. I gave him an invitation | 방금 종지기가 와서 누가 이러냐고, 자기도 끼면 안 되냐고 물었어!! 초대장 줬어 | acaba de venir el campanero a preguntar quién hace eso y si puede UNIRSE. le he dado una invitación | 敲鐘人剛剛跑來問是誰在吵，他能不能一起！！我給了他邀請函
[Add;bellringer]
[MSG;y2_1_2_1_j]
[MSG;y2_1_2_2_h]

room 3 at=20:00 with=y checkpoint=yb2
title Crocks | 깨진 화분 | Tiestos rotos | 碎盆片
[Bgm;y]
in you
y: Forty-one pots. I've got a sore throat and I don't know where to put my arms. | 화분 마흔한 개. 목이 아프고, 팔을 어디 둬야 할지 모르겠어요. | Cuarenta y una macetas. Me duele la garganta y no sé dónde poner los brazos. | 四十一個花盆。我喉嚨痛，手都不知道該往哪擺。
y: Mr Corvin's light is still on. I can see him from here. He's sharpening the same pencil. | 코르빈 씨 방에 아직 불이 켜져 있어요. 여기서도 보여요. 같은 연필을 계속 깎고 계세요. | El señor Corvin aún tiene la luz encendida. Lo veo desde aquí. Está afilando el mismo lápiz. | 柯爾文先生的燈還亮著。我從這裡看得到他。他一直在削同一支鉛筆。
y: I found a deposit form in my apron. I could hand today in, you know. It's only a small thunder. I'd be nice again by morning. | 앞치마에서 맡김 서식이 나왔어요. 오늘을 맡겨 버릴 수도 있어요. 작은 천둥일 뿐인걸요. 아침이면 다시 착해져 있을 거예요. | He encontrado un impreso de depósito en el delantal. Podría entregar el día de hoy, ¿sabes? Solo es un trueno pequeño. Por la mañana volvería a ser amable. | 我在圍裙裡找到一張寄存表格。我可以把今天交出去，你知道嗎。只是個小雷而已。到早上我就會又變回好人。
? You were nice today. You were just all there as well. | 오늘도 착했어요. 그냥 오늘은 펠라로가 온전히 다 있었던 거예요. | Hoy has sido amable. Solo que además estabas entero. | 你今天也很善良。只是今天的你是完整的。 +6y
  y: All there. It's a lot, isn't it? I keep bumping into it. | 온전히 다. 꽤 많네요? 자꾸 여기저기 부딪혀요. | Entero. Es mucho, ¿verdad? No paro de tropezarme conmigo mismo. | 完整的。好多喔，對吧？我一直撞到自己。
? Fill it in. I miss the old you. | 작성해요. 예전의 펠라로가 그리워요. | Rellénalo. Echo de menos al de antes. | 填吧。我想念以前的你。 +4yb
  y: I've got a pencil somewhere. | 어딘가에 연필이 있을 거예요. | Tengo un lápiz por algún sitio. | 我這裡應該有支鉛筆。
? It's late. Decide tomorrow. | 늦었어요. 내일 정해요. | Es tarde. Decídelo mañana. | 很晚了。明天再決定吧。
  y: The counter shuts at nine. | 창구는 아홉 시에 닫아요. | El mostrador cierra a las nueve. | 櫃台九點就關了。
end
y: What do you even do with forty-one broken pots? | 깨진 화분 마흔한 개로 대체 뭘 하죠? | ¿Qué se hace con cuarenta y una macetas rotas? | 四十一個破花盆到底能拿來幹嘛？
? You tell me. You're the gardener. | 펠라로가 알려 줘요. 정원사잖아요. | Dímelo tú. El jardinero eres tú. | 你告訴我啊。你才是園丁。 +6y
  y: Well, you put them in the bottom of new ones. For drainage. Nothing grows properly without some. | 음, 새 화분 바닥에 깔아요. 물 빠짐용으로요. 그게 없으면 뭐든 제대로 안 자라요. | Pues se ponen en el fondo de las nuevas. Para el drenaje. Sin eso nada crece bien. | 嗯，墊在新花盆的底部。用來排水。沒有這個，什麼都長不好。
  y: Oh, that's sly. | 아, 그거 교묘하네요. | Ay, qué jugada más lista. | 啊，你好狡猾。
? Bury them where nobody will see. | 아무도 못 보는 데 묻어요. | Entiérralas donde nadie las vea. | 埋到沒人看得到的地方。 +4yb
  y: There's room behind the compost. There's a lot behind the compost. | 퇴비 더미 뒤에 자리가 있어요. 퇴비 더미 뒤엔 많은 게 있죠. | Hay sitio detrás del compost. Detrás del compost hay muchas cosas. | 堆肥後面還有空間。堆肥後面藏了很多東西。
? Mosaic? | 모자이크는요? | ¿Un mosaico? | 做馬賽克？
  y: They're all the same colour. | 전부 같은 색이에요. | Son todas del mismo color. | 它們全都是同一個顏色。
end
m: The counter closes in one hour. | 창구 마감 한 시간 전입니다. | El mostrador cierra dentro de una hora. | 櫃台將於一小時後關閉。
[MSG;y2_1_3_1_y]

room 4 at=20:00 group=PELLARO2_1_GOOD story-with=y,s
story After hours | 마감 이후 | Fuera de horario | 下班之後
[Bgm;s_sad]
[Bg;office]
> At one minute to nine, the bell over the counter rings. Corvin stands up as if for sentence. | 아홉 시 일 분 전, 창구 위의 종이 울린다. 코르빈은 선고를 들으러 일어서는 사람처럼 몸을 일으킨다. | Un minuto antes de las nueve suena la campanilla del mostrador. Corvin se pone en pie como para oír su sentencia. | 九點前一分鐘，櫃台上方的鈴響了。柯爾文站起身，像是要聽候判決。
y: \std\y\0\0\l I've brought back this form. I haven't filled it in. | \std\y\0\0\l 이 서식을 돌려드리러 왔어요. 작성은 안 했어요. | \std\y\0\0\l Le traigo este impreso. No lo he rellenado. | \std\y\0\0\l 我把這張表格拿回來了。我沒有填。
y: \exp\y\0\3 I'm very cross with you, Mr Corvin. I think I might be until about Thursday. | \exp\y\0\3 코르빈 씨한테 아주 화가 났어요. 아마 목요일쯤까지는 그럴 것 같아요. | \exp\y\0\3 Estoy muy enfadado con usted, señor Corvin. Creo que me durará hasta el jueves, más o menos. | \exp\y\0\3 柯爾文先生，我非常生您的氣。大概會氣到星期四左右。
s: \std\s\0\0\r That seems moderate. | \std\s\0\0\r 적당한 기간이군. | \std\s\0\0\r Me parece moderado. | \std\s\0\0\r 這很合理。
y: You should have sent for her. | 할머니를 불러 주셨어야 했어요. | Tendría que haberla llamado. | 您應該去叫她來的。
s: \exp\s\0\2 I should. I was thirty-eight, and nobody had ever stood on the umbrella stand and been brave at me. I am sorry, Pellaro. | \exp\s\0\2 그랬어야 했지. 그때 나는 서른여덟이었고, 우산꽂이 위에 올라서서 나한테 용감하게 구는 사람은 처음이었네. 미안하네, 펠라로. | \exp\s\0\2 Así es. Yo tenía treinta y ocho años, y nadie se había subido nunca al paragüero para ser valiente conmigo. Lo siento, Pellaro. | \exp\s\0\2 是該那樣。那時我三十八歲，從來沒有人站在傘架上，那樣勇敢地對著我。對不起，佩拉羅。
> Nobody says that it is fine. The ceiling stays perfectly dry. | 아무도 괜찮다고 말하지 않는다. 천장은 말끔히 마른 채다. | Nadie dice que está todo bien. El techo sigue perfectamente seco. | 誰都沒有說「沒事」。天花板一滴水也沒有。
y: \exp\y\0\1 I brought two buns. They're currant. You can have one, but I'm having the big one. | \exp\y\0\1 빵 두 개 가져왔어요. 건포도 빵이에요. 하나 드셔도 되는데, 큰 건 제 거예요. | \exp\y\0\1 He traído dos bollos. Son de pasas. Puede comerse uno, pero el grande es para mí. | \exp\y\0\1 我帶了兩個麵包。葡萄乾的。您可以吃一個，但大的是我的。
s: \exp\s\0\1 I should think so too. | \exp\s\0\1 당연히 그래야지. | \exp\s\0\1 Faltaría más. | \exp\s\0\1 那是當然。

texts text_message

text y2_1_1_y
y: I've seen the page. I'm in the shed. You can knock, if you like. I mean text. | 그 페이지를 봤어요. 지금 창고에 있어요. 원하면 노크해도 돼요. 아니, 문자요. | He visto la página. Estoy en el cobertizo. Puedes llamar, si quieres. Digo, escribir. | 我看到那一頁了。我在工具棚裡。想敲門的話可以敲。我是說，傳訊息。

text y2_1_2_y
y: If you hear that I broke some pots, it's true, and I'm not as sorry as I'd have hoped. | 제가 화분을 깼다는 소문을 들으면, 사실이에요. 그리고 바랐던 만큼 미안하지가 않아요. | Si te dicen que he roto unas macetas, es verdad, y no lo siento tanto como esperaba. | 如果你聽說我摔破了花盆，那是真的。而且我沒有原本以為的那麼內疚。

text y2_1_4_1_y
y: Still cross. Slept beautifully. | 아직 화나 있어요. 잠은 아주 잘 잤어요. | Sigo enfadado. He dormido de maravilla. | 還在生氣。睡得超好。

text y2_1_4_2_s
s: Dear {0}, I have been told off. I recommend it. Regards, Corvin. | {0} 님께. 혼이 났습니다. 권해 드립니다. 코르빈 드림. | A la atención de {0}: me han echado una bronca. Se lo recomiendo. Atentamente, Corvin. | {0}台鑒：我被罵了。推薦您也試試。柯爾文敬上。

texts text_message_mc_answered

text y2_1_1_1_s
s: Dear {0}, I have put my other tie away. I find that I cannot sharpen anything. If he asks for me, I am at my desk, and there I shall stay. Regards, Corvin. | {0} 님께. 다른 넥타이는 도로 넣어 두었습니다. 연필 하나 제대로 깎이지 않습니다. 펠라로가 저를 찾거든, 저는 제 책상에 있습니다. 계속 있을 겁니다. 코르빈 드림. | A la atención de {0}: he guardado la otra corbata. No consigo sacarle punta a nada. Si pregunta por mí, estoy en mi mesa, y ahí seguiré. Atentamente, Corvin. | {0}台鑒：另一條領帶已收起。我發現自己什麼都削不好。他若找我，我就在辦公桌前，會一直在。柯爾文敬上。

text y2_1_1_2_y
y: I keep reading the form in my head. "Gran has enough to carry." I was nine, and I was doing her sums for her. | 머릿속으로 그 서식을 자꾸 읽어요. "할머니는 들 게 이미 많아서." 아홉 살짜리가 할머니 대신 셈을 하고 있었던 거예요. | No paro de leer el impreso en la cabeza. «La abuela ya carga con bastante». Tenía nueve años y le estaba haciendo las cuentas a ella. | 我腦子裡一直在讀那張表格。「奶奶要扛的東西已經夠多了。」我才九歲，就在替奶奶算帳了。

text y2_1_2_1_j
j: the bellringer rang the big bell for Pellaro. ONE BONG | 종지기가 펠라로를 위해 큰 종을 쳤어!! 딱 한 번 댕!! | el campanero ha tocado la campana grande por Pellaro. UN SOLO DONG | 敲鐘人為佩拉羅敲了大鐘！！就噹一聲！！
j: the whole island looked UP | 온 섬이 고개를 들었어 | toda la isla ha levantado la VISTA | 全島的人都抬頭了

text y2_1_2_2_h
h: My barometer, I have not heard thunder like it since my days in the theatre. The boy has a voice! I shall teach him to project. | 나의 기압계야, 극장 시절 이후로 이런 천둥은 처음 들어 봤단다. 그 애한테도 목청이 있었어! 발성을 가르쳐 줘야겠구나. | Barómetro mío, no oía un trueno así desde mis tiempos de teatro. ¡El chico tiene voz! Le enseñaré a proyectarla. | 我的氣壓計啊，這樣的雷聲，我離開劇院以後就再也沒聽過了。那孩子可真有副好嗓子！我得教他把聲音送到最後一排。

text y2_1_3_1_y
y: I've swept up. The pieces are in a bucket by the door. I haven't decided what they're for yet. | 다 쓸어 담았어요. 조각들은 문 옆 양동이에 있어요. 어디에 쓸지는 아직 못 정했어요. | Ya he barrido. Los trozos están en un cubo junto a la puerta. Todavía no he decidido para qué son. | 我掃乾淨了。碎片都放在門邊的水桶裡。還沒決定要拿來做什麼。
