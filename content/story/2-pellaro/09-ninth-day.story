day 9

room 1 at=08:15 with=j,g,h late=y
title The new Pellaro | 새로운 펠라로 | El nuevo Pellaro | 全新的佩拉羅
[Bgm;y]
in you
j: he asked for his LADDER back. I've had it six YEARS. it's load-bearing | 사다리 돌려 달래!! 육 년이나 쓰던 건데!! 그거 빼면 다 무너진다고 | me ha pedido que le devuelva la ESCALERA. la tengo desde hace seis AÑOS. ya es estructural | 他要我還梯子！！我借了六年耶！！它現在是承重結構了
g: he said my tea's weak | 내 차 싱겁대 | dice que mi té está flojo | 他說我的茶太淡
h: He told me that my third act is too long. I have never felt so seen. | 내 3막이 너무 길다더구나. 이토록 나를 알아봐 준 이는 없었어. | Me dijo que mi tercer acto es demasiado largo. Nunca me había sentido tan comprendida. | 他說我的第三幕太長了。我從沒這麼被看透過。
in y
y: Morning. I've been having opinions since five. I don't care for the doormat. | 좋은 아침이에요. 다섯 시부터 의견이 생기기 시작했어요. 현관 매트는 별로예요. | Buenos días. Llevo teniendo opiniones desde las cinco. El felpudo no me gusta. | 早安。我從五點開始就一直有意見。我不太喜歡門口那塊腳踏墊。
? What else? I want to hear all of them. | 또 뭐가 있어요? 전부 듣고 싶어요. | ¿Qué más? Quiero oírlas todas. | 還有呢？我全部都想聽。 +6y
  y: Marrows are pointless. Tuesday's in the wrong place. I like it when your name comes up on the screen. | 호박은 쓸모없어요. 화요일은 자리를 잘못 잡았고요. 화면에 당신 이름이 뜨면 좋아요. | Los calabacines gigantes no sirven para nada. El martes está en mal sitio. Me gusta cuando sale tu nombre en la pantalla. | 櫛瓜毫無意義。星期二擺錯位置了。我喜歡你的名字出現在螢幕上。
  y: That last one got out with the others. | 마지막 건 다른 것들이랑 같이 새어 나왔어요. | Esa última se me ha escapado con las demás. | 最後那句是跟著其他的一起溜出來的。
? Careful. People liked you because you were easy. | 조심해요. 사람들이 당신을 좋아한 건 무던해서였어요. | Cuidado. La gente te quería porque eras fácil de tratar. | 小心點。大家喜歡你，是因為你好相處。 +5yb
  y: Oh. Was that why? | 아. 그래서였어요? | Oh. ¿Era por eso? | 啊。原來是因為這樣？
  j: NO | 아니야!! | NO | 才不是！！
? What's wrong with the doormat? | 현관 매트가 왜요? | ¿Qué le pasa al felpudo? | 腳踏墊怎麼了？
  y: It says "Welcome" in a sarcastic way. | "환영합니다"가 비꼬는 투로 적혀 있어요. | Pone «Bienvenidos» con retintín. | 它上面的「歡迎光臨」寫得很酸。
end
h: We must talk of the speech. You stand, Corvin reads the item, and you say that it is yours, and why. Before everyone. | 연설 얘기를 해야겠구나. 네가 일어서면 코르빈이 물품을 읽고, 너는 그게 네 것이라고, 그리고 왜인지 말하는 거다. 모두 앞에서. | Hay que hablar del discurso. Te pones de pie, Corvin lee el objeto, y tú dices que es tuyo, y por qué. Delante de todos. | 我們得談談演說。你站起來，柯爾文宣讀物品，然後你說它是你的，還有為什麼。當著大家的面。
y: Why as well? Nobody said why as well. | 왜인지까지요? 그건 아무도 말 안 했잖아요. | ¿También por qué? Nadie dijo nada de por qué. | 還要說為什麼？沒人說過還要說為什麼啊。
g: regulation twelve | 규정 12조 | artículo doce | 規章第十二條
y: But they'll all be looking. They'll be sad on my account. They'll have come out specially. | 그래도 다들 쳐다볼 거잖아요. 저 때문에 슬퍼할 거고요. 일부러 와 준 사람들인데. | Pero todos estarán mirando. Se pondrán tristes por mí. Habrán venido a propósito. | 可是大家都會看著我。他們會因為我難過。他們還是特地來的。
? They're coming because they want to be there for you. | 다들 당신 곁에 있어 주고 싶어서 오는 거예요. | Vienen porque quieren estar ahí contigo. | 他們來，就是想陪在你身邊。 +6y
  y: Like I would, for them. It's funny how it doesn't look the same from this end. | 저도 그 사람들한테 그랬을 거예요. 이쪽에서 보면 달라 보이는 게 신기하네요. | Como haría yo por ellos. Qué curioso que desde este lado no se vea igual. | 就像我也會為他們那樣。真奇怪，從這一頭看就不一樣了。
? I could say it for you. I'm the Keeper, after all. | 제가 대신 말해 줄 수도 있어요. 어쨌든 보호자니까요. | Podría decirlo yo por ti. Al fin y al cabo, soy la custodia. | 我可以替你說。畢竟我是保管員。 +5yb
  y: Could you? Is that allowed? | 그래도 돼요? 규정상 괜찮아요? | ¿Podrías? ¿Está permitido? | 可以嗎？這樣算數嗎？
  g: allowed. doesn't work | 허용은 됨. 효과는 없음 | permitido. no funciona | 可以。沒用
? Imagine them all as leeks. | 다들 대파라고 생각해요. | Imagínatelos a todos como puerros. | 把他們都想像成韭蔥。
  y: I'd only worry about their spacing. | 그럼 간격만 신경 쓰일 거예요. | Solo me preocuparía que estuvieran bien espaciados. | 那我只會擔心他們間距夠不夠。
end
j: I've asked the umbrella mender. seemed wise | 우산 수리공도 불렀어. 현명해 보여서 | he invitado a la paragüera. parecía sensato | 我邀了修傘匠。感覺是明智之舉
[Add;mender]
[MSG;y2_2_1_1_g]
[MSG;y2_2_1_2_j]

room 2 at=15:00 with=y,s,g
title Wearing thin | 닳아 가는 구름 | Cada vez más fina | 越來越稀薄
[Bgm;y]
in you
y: Something's the matter with Mizzle. I can read the seed packets through it. | 미즐이 좀 이상해요. 미즐 너머로 씨앗 봉투 글씨가 읽혀요. | A Mizzle le pasa algo. Puedo leer los sobres de semillas a través de ella. | 濛濛不太對勁。我透過它都看得到種子包上的字。
m: Item 4471. Weight on arrival, nine ounces. Weight today, two. | 4471번 물품. 도착 당시 무게 250그램. 오늘 무게 60그램. | Objeto 4471. Peso al llegar: doscientos cincuenta gramos. Peso hoy: sesenta. | 4471號物品。抵達時重量：兩百五十公克。今日重量：六十公克。
s: It has been giving you the day back, a sip at a time. The day is what it is made of. | 한 모금씩 그날을 돌려주고 있었던 겁니다. 그날이 곧 이 구름의 몸이니까요. | Le ha ido devolviendo el día, sorbo a sorbo. Está hecha de ese día. | 它一直在一小口一小口地把那天還給你。它就是由那一天構成的。
y: Then it's got to stop. I'll stop remembering. I've got plenty to be going on with. | 그럼 그만해야 해요. 제가 기억하는 걸 그만둘게요. 지금 있는 걸로도 충분해요. | Entonces tiene que parar. Dejaré de recordar. Ya tengo bastante con lo que tengo. | 那它得停下來。我不要再想起來了。我現在有的已經夠多了。
g: won't help | 소용없음 | no servirá | 沒用
g: it's only got one job | 걔 할 일은 하나뿐 | solo tiene un trabajo | 它只有一個任務
? It came all this way to give you that. Let it. | 그걸 주려고 먼 길을 왔잖아요. 주게 둬요. | Ha venido desde tan lejos para dártelo. Deja que lo haga. | 它大老遠來就是為了把這個給你。讓它給吧。 +6y
  y: I'm no good at being given things. I always want to pop out and get them something. | 전 뭘 받는 데 서툴러요. 늘 얼른 나가서 답례품을 사 오고 싶어지거든요. | No se me da bien que me den cosas. Siempre quiero salir corriendo a comprarles algo. | 我很不會收東西。總想馬上出門買點什麼回禮。
? Put it in a jar, quickly. Keep it just as it is. | 얼른 유리병에 넣어요. 지금 모습 그대로 간직해요. | Métela en un tarro, rápido. Que se quede tal como está. | 快把它裝進罐子裡。讓它保持原樣。 +5yb
  g: speaking as a jar man | 유리병 전문가로서 말하는데 | te lo dice uno de tarros | 以罐子專家的身分說
  g: don't | 하지 마 | no lo hagas | 別
? Have you tried the kettle? | 주전자 김은 쐬어 봤어요? | ¿Has probado con la tetera? | 試過水壺蒸氣了嗎？
  y: It sat in the steam to be polite. | 예의상 김 속에 앉아 있어 주긴 했어요. | Se quedó en el vapor por cortesía. | 它很客氣地在蒸氣裡坐了一會兒。
end
s: Claimed weather does not run out. It draws upon its owner, and there is always more. It need only last two days. | 주인이 찾아간 날씨는 바닥나지 않습니다. 주인에게서 힘을 얻으니, 언제나 더 있습니다. 이틀만 버티면 됩니다. | El tiempo reclamado no se agota. Se nutre de su dueño, y siempre hay más. Solo tiene que aguantar dos días. | 被認領的天氣不會耗盡。它會從主人身上汲取，永遠都有。它只要再撐兩天。
y: And if I get up there and can't say it? | 제가 앞에 나가서 말을 못 하면요? | ¿Y si subo allí y no me sale? | 要是我上台了卻說不出口呢？
s: Then the Wind will not have much to carry. | 그러면 바람이 실어 갈 것도 별로 없겠네. | Entonces el Viento no tendrá mucho que llevarse. | 那麼，風也就沒多少東西要帶走了。
? You said "my chair". You said "I'm cross". It's one more word. | "제 의자"라고 했잖아요. "화났어요"라고도 했고요. 한 마디만 더 하면 돼요. | Dijiste «mi silla». Dijiste «estoy enfadado». Es una palabra más. | 你說過「我的椅子」。你說過「我生氣了」。只差一句話而已。 +6y
  y: It's the same word as the chair, really. Just with more behind it. | 사실 의자 때랑 같은 말이에요. '제'. 뒤에 딸린 게 더 많을 뿐이지. | En realidad es la misma palabra que con la silla: «mía». Solo que con más detrás. | 其實跟椅子那次是同一個詞，「我的」。只是後面多了很多東西。
? You shouldn't have to. It's cruel to ask it of you. | 그럴 필요 없어요. 그걸 시키는 건 잔인해요. | No deberías tener que hacerlo. Es cruel pedírtelo. | 你不該非得這樣。要你這麼做太殘忍了。 +5yb
  y: It is a bit, isn't it? I'm glad somebody thinks I can't. | 좀 그렇죠? 제가 못 한다고 생각해 주는 사람이 있어서 다행이에요. | Un poco sí, ¿verdad? Me alegra que alguien piense que no puedo. | 是有一點，對吧？還好有人覺得我做不到。
? Two days isn't long. | 이틀이면 금방이에요. | Dos días no es mucho. | 兩天不長。
  g: is for two ounces | 60그램한텐 길어 | para sesenta gramos, sí | 對六十公克來說很長
end
[MSG;y2_2_2_1_s]
[MSG;y2_2_2_2_g]

room 3 at=22:30 with=y call=1_11_y
title Sitting up | 밤샘 | En vela | 守夜
[Bgm;y]
in you
y: I've asked it to stay the night. I hope you don't mind. I breathed in, and this time I carried on. | 오늘 밤 자고 가라고 했어요. 괜찮으시면 좋겠어요. 숨을 들이쉬고, 이번엔 멈추지 않고 말했어요. | Le he pedido que se quede esta noche. Espero que no te importe. Cogí aire y esta vez seguí hablando. | 我請它今晚留下來。希望你不介意。我吸了一口氣，這次沒有停下來。
y: It's in my hat. I'm sitting up with it, like you do with a lamb. | 제 모자 속에 있어요. 어린 양 돌볼 때처럼 곁에서 밤을 새우는 중이에요. | Está en mi sombrero. Me quedo en vela con ella, como se hace con un corderito. | 它在我的帽子裡。我在旁邊守著它，就像守著小羊一樣。
y: I've got nearly all of the day now. The bus, the nails, the tree. The walk to the lighthouse with the jam jar. There's just a bit at the very end that it's hanging on to. | 이제 그날이 거의 다 떠올랐어요. 버스, 못, 나무. 잼 병을 들고 등대까지 걸어간 길. 맨 마지막 조금만 아직 구름이 쥐고 있어요. | Ya tengo casi todo el día. El autobús, los clavos, el árbol. El paseo hasta el faro con el tarro de mermelada. Solo se guarda un trocito del final. | 那一天我幾乎都想起來了。公車、釘子、那棵樹。拿著果醬罐走到燈塔的路。只剩最後一小段，它還緊緊抓著。
? Tell it something in return. It's missed twenty-two years. | 답례로 뭔가 얘기해 줘요. 이십이 년을 놓쳤잖아요. | Cuéntale algo tú a cambio. Se ha perdido veintidós años. | 你也說點什麼給它聽吧。它錯過了二十二年。 +6y
  y: I never thought of that. I'll start with big school and go on to the leeks. | 그 생각은 못 했네요. 중학교 얘기부터 시작해서 대파까지 가 볼게요. | No se me había ocurrido. Empezaré por el instituto y seguiré con los puerros. | 我從沒想過。我就從上中學講起，一直講到韭蔥。
  y: It's gone a bit plumper. It liked the part where I got a beard. | 조금 통통해졌어요. 제가 수염 기른 대목을 좋아하네요. | Se ha puesto un poco más rellenita. Le ha gustado la parte en que me salió la barba. | 它變胖了一點。它喜歡我長鬍子那一段。
? Perhaps the last bit is best left in there. | 마지막 부분은 그냥 거기 두는 게 나을지도 몰라요. | Quizá sea mejor dejar el final ahí dentro. | 也許最後那段還是留在裡面比較好。 +5yb
  y: It might be the worst bit. It would save the worst till last, it's considerate. | 제일 나쁜 부분일지도 몰라요. 사려 깊은 구름이라 제일 나쁜 건 마지막까지 아껴 둘 거예요. | Puede que sea lo peor. Se guardaría lo peor para el final; es muy considerada. | 說不定是最糟的那段。它很體貼，會把最糟的留到最後。
? Don't sit up too late. | 너무 늦게까지 깨어 있지 마요. | No te quedes en vela hasta muy tarde. | 別熬太晚。
  y: I've a thermos. | 보온병 있어요. | Tengo un termo. | 我有保溫瓶。
end
y: Can I ask you something? When it's over, you stop being Keeper. It says Temporary. | 하나 물어봐도 돼요? 다 끝나면 보호자가 아니게 되잖아요. '임시'라고 적혀 있으니까. | ¿Puedo preguntarte algo? Cuando esto acabe, dejarás de ser la custodia. Pone «temporal». | 可以問你一件事嗎？這一切結束後，你就不是保管員了。上面寫著「臨時」。
y: I've been practising wanting things, and it's hard to keep it to furniture. | 뭔가를 원하는 연습을 하고 있는데, 가구에서 멈추기가 어렵네요. | He estado practicando lo de querer cosas, y cuesta quedarse en los muebles. | 我一直在練習想要東西，可是很難只停在家具上。
? Ask me on Claiming Night. I'll say yes. | 찾아가는 밤에 물어봐요. 그렇다고 할게요. | Pregúntamelo en la Noche de Reclamos. Diré que sí. | 認領之夜再問我。我會說好。 +6y
  y: You don't know what it is yet. | 아직 뭔지도 모르시잖아요. | Todavía no sabes qué es. | 你還不知道是什麼呢。
  y: You do, don't you. Oh, help. Good night. | 아시는구나. 어떡해. 잘 자요. | Sí lo sabes, ¿verdad? Ay, socorro. Buenas noches. | 你知道，對吧。啊，救命。晚安。
? You'll always have me to hide behind. | 언제든 제 뒤에 숨어도 돼요. | Siempre podrás esconderte detrás de mí. | 你隨時都可以躲在我後面。 +5yb
  y: You'd have to be ever so wide. | 그럼 엄청 넓으셔야 할 텐데요. | Para eso tendrías que medir muchísimo de ancho. | 那你得要非常非常寬才行。
? It also says Unpaid. | '무급'이라고도 적혀 있어요. | También pone «sin sueldo». | 上面也寫著「無薪」。
  y: I could do you some leeks. | 대파로 드릴 수 있어요. | Podría pagarte en puerros. | 我可以用韭蔥付你。
end
[MSG;y2_2_3_1_y]

calls y22r download=y

call 1_11_y
? Is something wrong? | 무슨 일 있어요? | ¿Pasa algo? | 出什麼事了嗎？
  y: No, no. I'm whispering because of the hat. | 아뇨, 아뇨. 모자 때문에 속삭이는 거예요. | No, no. Hablo bajito por el sombrero. | 沒有沒有。我小聲是因為帽子。
? I saw that you called. | 전화하셨던데요. | He visto que me has llamado. | 我看到你打來了。
  y: It's nothing bad. I'm whispering because of the hat. | 나쁜 일은 아니에요. 모자 때문에 속삭이는 거예요. | No es nada malo. Hablo bajito por el sombrero. | 不是壞事。我小聲是因為帽子。
end
y: It keeps drifting towards the telephone. I think it wants to hear your kitchen. | 자꾸 전화기 쪽으로 흘러와요. 당신 부엌 소리가 듣고 싶은가 봐요. | No para de acercarse al teléfono. Creo que quiere oír tu cocina. | 它一直往電話這邊飄。我想它是想聽你家廚房的聲音。
? (Hold the phone to the kettle.) | (전화기를 주전자에 갖다 댄다.) | (Acercar el teléfono a la tetera.) | （把電話拿到水壺旁。）
  y: Oh, it's gone all round. It knows that kettle. | 어머, 동그랗게 부풀었어요. 그 주전자를 알아요. | Oh, se ha puesto toda redondita. Conoce esa tetera. | 啊，它整個圓起來了。它認得那個水壺。
? Good night, Mizzle. I've kept your saucer. | 잘 자, 미즐. 네 접시 잘 두고 있어. | Buenas noches, Mizzle. Te he guardado el platito. | 晚安，濛濛。你的碟子我還留著。
  y: It's done one drip. That's a lot, just now. That's a speech. | 한 방울 떨어뜨렸어요. 지금으로선 큰 거예요. 연설이나 마찬가지예요. | Ha soltado una gota. Ahora mismo eso es mucho. Es un discurso. | 它滴了一滴。以它現在來說，這很多了。等於一篇演說。
end
y: I wanted to hear your kitchen too. I thought I'd better own up, as I'm practising. | 사실 저도 당신 부엌 소리가 듣고 싶었어요. 연습 중이니까 솔직하게 말해야 할 것 같아서요. | Yo también quería oír tu cocina. Me ha parecido mejor confesarlo, ya que estoy practicando. | 其實我也想聽你家廚房的聲音。既然在練習，我想還是老實說比較好。

texts text_message

text y2_2_2_y
y: Mizzle's poorly. Could you send its teapot over? I think it'd like something from home. From its other home. | 미즐이 아파요. 미즐 찻주전자 좀 보내 줄래요? 집에 있던 걸 갖고 싶어 할 것 같아요. 또 하나의 집에 있던 걸요. | Mizzle está pachucha. ¿Me mandas su tetera? Creo que le gustaría tener algo de casa. De su otra casa. | 濛濛不太舒服。可以把它的茶壺送過來嗎？我想它會想要家裡的東西。它另一個家的。

texts text_message_mc_answered

text y2_2_1_1_g
g: he tidied the cellar | 걔가 지하실 정리함 | me ha ordenado el sótano | 他整理了地窖
g: it's better. annoying | 나아짐. 짜증 남 | ha mejorado. qué rabia | 變好了。可惡

text y2_2_1_2_j
j: gave him the ladder back. he said THANK YOU | 사다리 돌려줬어. 고맙다고 하더라!! | le he devuelto la escalera. me ha dado las GRACIAS | 我把梯子還他了。他說謝謝！！
j: and then he said ABOUT TIME | 그러고 나서 "이제야"래!! | y luego ha dicho YA ERA HORA | 然後他說「也該還了」！！

text y2_2_2_1_s
s: Dear {0}, Item 4471 weighs two ounces on the letter scales. I have checked the scales against a coin. They are right. I had hoped that they were not. Regards, Corvin. | {0} 님께. 4471번 물품은 편지 저울로 60그램입니다. 동전으로 저울을 확인해 보았습니다. 저울은 정확합니다. 틀렸기를 바랐습니다만. 코르빈 드림. | A la atención de {0}: en la balanza de cartas, el objeto 4471 pesa sesenta gramos. He comprobado la balanza con una moneda. Es exacta. Esperaba que no lo fuera. Atentamente, Corvin. | {0}台鑒：4471號物品在信件秤上重六十公克。我用一枚硬幣校過秤。秤是準的。我原本希望它不準。柯爾文敬上。

text y2_2_2_2_g
g: cellar's damp. bring it | 지하실 눅눅함. 데려와 | el sótano está húmedo. tráela | 地窖很潮。帶它來
g: it can borrow some | 좀 빌려 가도 됨 | que coja un poco | 可以借一點

text y2_2_3_1_y
y: It's three o'clock. The hat's gone a little bit heavier, or I've gone a little bit lighter. Don't answer, you'll be asleep. | 새벽 세 시예요. 모자가 조금 무거워졌어요. 아니면 제가 조금 가벼워졌거나요. 답장 안 해도 돼요, 주무실 테니까. | Son las tres. El sombrero pesa un poquito más, o yo un poquito menos. No contestes, que estarás durmiendo. | 凌晨三點了。帽子好像重了一點，也可能是我輕了一點。不用回，你應該睡了。
