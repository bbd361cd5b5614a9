route u UNKNOWN forks=6,9,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist,astronomer,mayor,knitter,lifeguard,designer,catlover,attendant,estateagent

day 5
Three feet six | 107센티미터 | Un metro siete | 一百零七公分
x: I have posted your invitations, since they were cluttering my evidence. Sixteen would be a full house. | 초대장은 제가 부쳤습니다. 제 증거물 사이에 어질러져 있어서요. 열여섯 명이면 만석입니다. | He echado al correo sus invitaciones, porque me estaban desordenando las pruebas. Dieciséis serían aforo completo. | 我把您的邀請函寄出去了，因為它們把我的證物弄得亂七八糟。十六位就算滿座。
x: I was sent to school on the mainland at five. I was three feet six. It is a common height. | 저는 다섯 살에 본토의 학교로 보내졌습니다. 키는 107센티미터였습니다. 흔한 키입니다. | A los cinco años me mandaron a un colegio del continente. Medía un metro siete. Es una estatura corriente. | 我五歲時被送到本土去上學。當時身高一百零七公分。那是很常見的身高。
u: ...kssh... for one small passenger... fair, becoming fair... \fm | ...치직... 작은 승객 한 명에게... 맑음, 차차 맑아지겠습니다... \fm | ...kssh... para un pequeño pasajero... despejado, tendiendo a despejado... \fm | ……沙沙……給一位小乘客……晴，逐漸轉晴…… \fm
? Who saw you off? | 누가 배웅해 줬어요? | ¿Quién fue a despedirla? | 誰去送妳的？ +50u
  x: Nobody. My father had to be at work. He read something, on the wireless. | 아무도요. 아버지는 일을 하셔야 했습니다. 무선으로 뭔가를 읽어 주셨지요. | Nadie. Mi padre tenía que trabajar. Leyó algo por la radio. | 沒有人。我父親得上班。他在無線電上唸了些什麼。
? A coincidence. Put it in the report. | 우연이에요. 보고서에 적어 두세요. | Una coincidencia. Póngalo en el informe. | 巧合罷了。寫進報告裡吧。 +23ub
  x: Thank you. Appendix F. | 감사합니다. 부록 F. | Gracias. Apéndice F. | 謝謝。附錄F。
? I was tall for my age. | 저는 또래보다 키가 컸어요. | Yo tenía una estatura alta para mi edad. | 我小時候比同齡的孩子高。
end

day 6
The log | 운용 일지 | El diario | 操作日誌
r: Found the operator's log. Last entry's thirty years old. "S. sails today. Frightened of storms. Will see what I can do." | 운용사 일지를 찾았어. 마지막 기록이 삼십 년 전이야. "S. 오늘 출항. 폭풍을 무서워함. 내가 할 수 있는 걸 해 보겠음." | He encontrado el diario del operador. La última entrada es de hace treinta años. «S. zarpa hoy. Le dan miedo las tormentas. Veré qué puedo hacer.» | 找到操作員的日誌了。最後一筆是三十年前。「S.今天出航。怕暴風雨。我看看能做些什麼。」
x: He died that winter. I was told by post. It was a lovely day. They have all been lovely days. | 아버지는 그해 겨울에 돌아가셨습니다. 우편으로 통보받았지요. 날씨가 참 좋은 날이었습니다. 그 뒤로 모든 날이 좋은 날이었습니다. | Murió aquel invierno. Me lo comunicaron por carta. Hacía un día precioso. Todos han sido días preciosos. | 他那年冬天過世了。我是收到信才知道的。那天天氣很好。之後的每一天都很好。
? He has been keeping the rain off you ever since. | 그 뒤로 줄곧 아버님이 당신한테서 비를 막아 주신 거예요. | Desde entonces la ha estado protegiendo de la lluvia. | 從那以後，他一直替妳擋著雨。 +50u
  x: I thought that it just did not want to touch me. | 저는 비가 그냥 저를 만지기 싫어하는 줄 알았습니다. | Yo creía que la lluvia simplemente no quería tocarme. | 我還以為，雨只是不想碰我。
? Then you're owed it. Enjoy being dry. | 그럼 누려도 돼요. 보송보송하게 지내세요. | Entonces se lo ha ganado. Disfrute de estar seca. | 那是妳應得的。好好享受乾爽吧。 +23ub
  x: It does save on shoes. | 신발값이 덜 들긴 합니다. | Se ahorra en zapatos, eso sí. | 確實省了不少鞋子錢。
? His handwriting is awful. | 글씨가 엉망이네요. | Tiene una letra horrible. | 他的字好醜。
end

day 7
Over | 오버 | Cambio | 完畢
x: Nerith has connected a microphone. I have prepared some remarks, under three headings. | 네리스가 마이크를 연결했습니다. 세 가지 항목으로 나누어 몇 마디 준비했습니다. | Nerith ha conectado un micrófono. He preparado unas palabras, en tres apartados. | 奈莉絲接好了麥克風。我準備了幾句話，分成三個標題。
u: ...kssh... is anybody... receiving... \fm | ...치직... 누구... 수신하고 계십니까... \fm | ...kssh... hay alguien... recibiendo... \fm | ……沙沙……有人……收到嗎…… \fm
? Never mind the headings. Say hello. | 항목은 됐어요. 인사부터 하세요. | Olvide los apartados. Salude. | 別管標題了。打聲招呼吧。 +75u
  x: Hello. It is the passenger. I arrived safely. Over. | 안녕하세요. 그 승객입니다. 무사히 도착했습니다. 오버. | Hola. Soy la pasajera. He llegado bien. Cambio. | 你好。我是那位乘客。我平安抵達了。完畢。
  u: ...oh... oh, good... \fm | ...아... 아, 다행이다... \fm | ...oh... oh, qué bien... \fm | ……啊……啊，太好了…… \fm
? Ask him to do the whole country. | 나라 전체 예보를 해 달라고 하세요. | Pídale que haga el país entero. | 請他連全國都一起播。 +46ub
  x: Fair everywhere, for ever. The Bureau would give me a floor. | 전국 맑음, 영원히. 표준 날씨국에서 저한테 한 층을 통째로 내주겠군요. | Despejado en todas partes, para siempre. La Dirección me daría una planta entera. | 全國晴朗，直到永遠。局裡會撥一整層樓給我。
? Is it switched on? | 켜져 있는 거예요? | ¿Está encendido? | 有開嗎？
end

day 8
Where it all went | 그 비가 다 간 곳 | Adónde fue a parar | 雨都去哪了
g: found your rain. cellar nine | 네 비 찾았어. 9번 지하실 | encontré tu lluvia. sótano nueve | 找到妳的雨了。九號地窖
g: thirty years. he sent it here | 삼십 년. 그 사람이 여기로 보냄 | treinta años. la mandaba aquí | 三十年。他都送來這裡
x: There is a puddle labelled "first day of term". There is one for my graduation. I remember everyone else running, and laughing. | '개학 첫날'이라고 적힌 물웅덩이가 있습니다. 제 졸업식 날 것도 있고요. 다른 사람들이 다들 뛰어다니며 웃던 게 기억납니다. | Hay un charco etiquetado «primer día de curso». Hay uno de mi graduación. Recuerdo a todos los demás corriendo y riendo. | 有一灘水窪標著「開學第一天」。也有我畢業典禮那天的。我記得其他人都在跑，都在笑。
? You missed being caught in it with them. | 그 사람들이랑 같이 비 맞는 걸 놓친 거네요. | Se perdió quedar atrapada en ella con los demás. | 妳錯過了和大家一起淋雨的機會。 +75u
  x: I stood in a dry circle and held the coats. | 저는 마른 동그라미 안에 서서 외투들을 들고 있었습니다. | Yo me quedaba en un círculo seco sujetando los abrigos. | 我站在一圈乾燥的地上，幫大家拿外套。
? Look how much he saved you from. | 아버님이 얼마나 많은 걸 막아 주셨는지 보세요. | Mire de cuántas cosas la libró. | 看看他替妳擋掉了多少。 +46ub
  x: Eleven hundred colds, at a guess. | 어림잡아 감기 천백 번쯤. | Mil cien resfriados, calculo. | 我猜，大概一千一百次感冒吧。
? Is cellar nine safe? | 9번 지하실은 안전해요? | ¿Es seguro el sótano nueve? | 九號地窖安全嗎？
end

day 9
A tired voice | 지친 목소리 | Una voz cansada | 疲憊的聲音
r: He's fading. Thirty years without a break. He won't stop while he thinks she's still out in that boat. | 점점 약해지고 있어. 삼십 년을 쉬지 않았으니까. 딸이 아직 그 배에 있다고 생각하는 한 멈추지 않을 거야. | Se está apagando. Treinta años sin descanso. No parará mientras crea que ella sigue en ese barco. | 他越來越弱了。三十年沒休息過。只要他以為她還在那艘船上，他就不會停。
u: ...fair... becoming... becoming... \fm | ...맑음... 차차... 차차... \fm | ...despejado... tendiendo... tendiendo... \fm | ……晴……逐漸……逐漸…… \fm
? He needs to hear that you're not frightened now. | 이제 당신이 무섭지 않다는 걸 아버님이 들으셔야 해요. | Su padre necesita oír que usted ya no tiene miedo. | 他需要聽到妳說，妳現在不怕了。 +75u
  x: But I am. If he stops, he will have stopped. | 하지만 무섭습니다. 아버지가 멈추면, 그걸로 끝나 버리니까요. | Pero sí tengo miedo. Si él para, será para siempre. | 可是我怕。他一停下，就真的停了。
? Boost the signal. Keep him going. | 신호를 증폭해요. 계속 버티게 해요. | Amplifica la señal. Que siga. | 加強訊號。讓他撐下去。 +46ub
  r: I can. I'd rather not be asked twice. | 할 수는 있어. 두 번은 시키지 말아 줘. | Puedo. Preferiría que no me lo pidieras dos veces. | 我做得到。但別叫我做第二次。
? It might be the aerial. | 안테나 문제일 수도 있어요. | Quizá sea el cable de la antena. | 可能是天線的問題。
end

day 10
The umbrella | 우산 | El paraguas | 雨傘
x: I have carried this umbrella all my life. It was his. I have never had occasion to find out whether it opens. | 평생 이 우산을 들고 다녔습니다. 아버지 것이었지요. 펴지는지 확인할 일이 한 번도 없었습니다. | He llevado este paraguas toda la vida. Era suyo. Nunca he tenido ocasión de comprobar si se abre. | 這把傘我帶了一輩子。是他的。我從沒機會知道它打不打得開。
? Tomorrow, let's not open it together. | 내일, 같이 펴지 말아요. | Mañana no lo abramos, ni usted ni yo. | 明天，我們一起不撐開它吧。 +75u
  x: That is a ridiculous proposal. I accept it in full. | 말도 안 되는 제안이군요. 전적으로 수락합니다. | Es una propuesta ridícula. La acepto en su totalidad. | 真是荒謬的提議。我全盤接受。
? You need never find out. Don't let him go. | 확인할 필요 없어요. 아버님을 보내 드리지 마세요. | No tiene por qué averiguarlo nunca. No lo deje marchar. | 妳永遠不必知道。別讓他走。 +144ub
  x: No. Why should I? Other people get to keep theirs. | 그래요. 왜 보내야 하죠? 다른 사람들은 자기 아버지를 곁에 두잖아요. | No. ¿Por qué iba a hacerlo? Los demás pueden quedarse con los suyos. | 對。我為什麼要放手？別人都能留住自己的。
? It's a very smart one. | 아주 멋진 우산이네요. | Es muy elegante. | 這把傘好體面。
end

day 11
Outlook | 전망 | Perspectivas | 展望
x: I have left my report unsigned, and put on shoes that I do not care about. | 보고서는 서명하지 않은 채 두었고, 아끼지 않는 신발을 신었습니다. | He dejado el informe sin firmar y me he puesto unos zapatos que no me importan. | 我沒在報告上簽名，還穿了一雙不在乎弄濕的鞋。
s: Doors at noon. Sixteen witnesses, by the Inspector's own ruling, so answer every letter that you can. Regards, Corvin. | 정오에 문을 엽니다. 감사관님이 직접 정하신 대로 증인은 열여섯 명이니, 답장할 수 있는 편지에는 모두 답장해 주십시오. 코르빈 드림. | Abrimos a mediodía. Dieciséis testigos, según dictamen de la propia inspectora, así que conteste todas las cartas que pueda. Atentamente, Corvin. | 中午開門。依督察親自裁定，需要十六位見證人，所以請盡量回覆每一封信。柯爾文敬上。

ending b1
Appendix F | 부록 F | Apéndice F | 附錄F
[Bg;radio_mast]
x: \std\x\0\0\m An interesting fault, of no personal significance. The mast can be left to run down. | \std\x\0\0\m 흥미로운 고장이지만, 개인적으로는 아무 의미도 없습니다. 송신탑은 수명이 다할 때까지 그냥 두면 됩니다. | \std\x\0\0\m Una avería interesante, sin importancia personal. Se puede dejar que la antena se apague sola. | \std\x\0\0\m 一個有趣的故障，與我個人無關。電塔就任它慢慢耗盡吧。
> She sails home in a small dry circle. Behind her, somebody goes on reading. | 그녀는 작고 마른 동그라미 안에서 배를 타고 돌아간다. 그녀 뒤에서, 누군가는 계속 예보를 읽는다. | Vuelve a casa en barco, dentro de un pequeño círculo seco. A su espalda, alguien sigue leyendo. | 她在一小圈乾燥裡搭船回家。在她身後，有人還在繼續播報。

ending b1r
Not received | 수신 불가 | Sin recepción | 未收到
[Bg;radio_mast]
x: \std\x\0\0\l I had something to say about that log, but I see that you are only observing. | \std\x\0\0\l 그 일지에 대해 드릴 말씀이 있었는데, 보아하니 참관만 하시는군요. | \std\x\0\0\l Tenía algo que decir sobre ese diario, pero veo que usted solo observa. | \std\x\0\0\l 關於那本日誌，我本來有話要說，但看來您只是在觀察而已。
u: \std\u\0\0\r ...kssh... nothing heard... will try again tomorrow... | \std\u\0\0\r ...치직... 수신된 것 없음... 내일 다시 시도하겠습니다... | \std\u\0\0\r ...kssh... no se oye nada... lo intentaré mañana... | \std\u\0\0\r ……沙沙……什麼都沒收到……明天再試……

ending b2
Fair everywhere | 전국 맑음 | Despejado en todas partes | 全國晴朗
[Bg;lighthouse_day]
> With new valves he can cover the whole country. It does not rain anywhere for three years. | 새 진공관 덕에 그는 나라 전체를 맡을 수 있게 된다. 삼 년 동안 어디에도 비가 내리지 않는다. | Con válvulas nuevas puede cubrir el país entero. No llueve en ninguna parte durante tres años. | 換了新的真空管，他能涵蓋全國。整整三年，哪裡都沒下雨。
x: \std\x\0\0\m He hardly sounds like anyone now. But the figures are excellent. | \std\x\0\0\m 이제는 누구의 목소리 같지도 않습니다. 하지만 수치는 훌륭합니다. | \std\x\0\0\m Ya apenas suena como nadie. Pero las cifras son excelentes. | \std\x\0\0\m 他現在聽起來幾乎不像任何人了。但數據非常漂亮。

ending b3
Becoming fair | 차차 맑음 | Tendiendo a despejado | 逐漸轉晴
[Bg;radio_mast]
> She moves into the hut, and tells him every night that the boat is still at sea and that she is very frightened. | 그녀는 오두막으로 이사해, 매일 밤 그에게 배가 아직 바다 위에 있고 자기는 무척 무섭다고 말한다. | Se muda a la caseta, y cada noche le dice que el barco sigue en el mar y que tiene mucho miedo. | 她搬進小屋，每晚都告訴他：船還在海上，她很害怕。
u: \std\u\0\0\m ...kssh... hold on, then... hold on... I have you... | \std\u\0\0\m ...치직... 그럼 버텨라... 조금만... 내가 잡고 있다... | \std\u\0\0\m ...kssh... aguanta, entonces... aguanta... te tengo... | \std\u\0\0\m ……沙沙……那就撐住……撐住……我接住妳了……

ending b2r
Dry | 메마름 | Seca | 乾燥
[Bg;harbour]
x: \std\x\0\0\m It is not a thing that one can do alone, and I find that I am. I have signed the report. | \std\x\0\0\m 혼자서는 할 수 없는 일인데, 보니 저는 혼자더군요. 보고서에 서명했습니다. | \std\x\0\0\m No es algo que una pueda hacer sola, y resulta que lo estoy. He firmado el informe. | \std\x\0\0\m 這不是一個人能做到的事，而我發現我就是一個人。我在報告上簽名了。
> The whole quay is drenched as the ferry leaves. She watches it through the gap. | 연락선이 떠날 때 부두 전체가 흠뻑 젖는다. 그녀는 자기만 마른 그 틈새로 그 모습을 지켜본다. | Todo el muelle queda empapado cuando zarpa el ferri. Ella lo mira desde su hueco seco. | 渡輪離開時，整座碼頭都濕透了。她從那圈乾燥的空隙裡望著。

ending normal
Scattered showers | 곳에 따라 소나기 | Chubascos dispersos | 局部陣雨
[Bg;radio_mast]
> The house is not full, and her thirty years of rain go out with the Wind. She climbs to the mast instead. | 자리는 다 차지 않았고, 그녀의 삼십 년 치 비는 바람과 함께 떠난다. 대신 그녀는 송신탑에 오른다. | No hay aforo completo, y sus treinta años de lluvia se van con el Viento. Ella, en cambio, sube a la antena. | 座位沒坐滿，她三十年的雨隨風而去。她改爬上了電塔。
x: \std\x\0\0\m The passenger is ashore, Father. You may close down. Out. | \std\x\0\0\m 승객은 뭍에 내렸어요, 아버지. 이제 송신을 마치셔도 돼요. 이상. | \std\x\0\0\m La pasajera ha desembarcado, padre. Puedes cerrar la emisión. Corto. | \std\x\0\0\m 乘客已經上岸了，爸爸。你可以收播了。通話結束。
> On the way back, one drop lands on her sleeve. She will not let anybody brush it off. | 돌아오는 길에 빗방울 하나가 그녀의 소매에 떨어진다. 그녀는 아무도 그걸 털어 내지 못하게 한다. | De vuelta, una gota le cae en la manga. No deja que nadie se la sacuda. | 回程路上，一滴雨落在她袖子上。她不讓任何人把它拍掉。

ending good
Rain, at last | 마침내, 비 | Lluvia, por fin | 終於下雨了
[Bg;lamp_room]
x: \std\x\0\0\l Cellar nine is mine. All of it. I was frightened, and somebody loved me, and it got out of hand. | \std\x\0\0\l 9번 지하실은 제 것입니다. 전부 다요. 저는 무서웠고, 누군가 저를 사랑했고, 그게 걷잡을 수 없이 커졌습니다. | \std\x\0\0\l El sótano nueve es mío. Todo. Yo tenía miedo, alguien me quería, y se le fue de las manos. | \std\x\0\0\l 九號地窖是我的。全部都是。我害怕過，有人愛著我，然後一發不可收拾。
u: \std\u\0\0\r \dis\x\u ...kssh... for one passenger, home... rain, heavy at times... good night, Sorel... that is the end of the forecast... | \std\u\0\0\r \dis\x\u ...치직... 집에 돌아온 승객 한 명에게... 비, 때때로 강하게... 잘 자거라, 소렐... 이상으로 예보를 마칩니다... | \std\u\0\0\r \dis\x\u ...kssh... para una pasajera, en casa... lluvia, a ratos fuerte... buenas noches, Sorel... aquí termina el pronóstico... | \std\u\0\0\r \dis\x\u ……沙沙……給一位回到家的乘客……有雨，有時雨勢較大……晚安，索蕾爾……以上是本次預報……
[SFX;drizzle]
[Bg;sorel_rain]
> It takes until dawn. The report dissolves in the first five minutes. | 비는 새벽까지 내린다. 보고서는 처음 오 분 만에 녹아 버린다. | Dura hasta el amanecer. El informe se deshace en los primeros cinco minutos. | 雨一直下到天亮。報告在頭五分鐘就融掉了。
x: It goes down the back of one's NECK. Nobody told me. Oh, do it again. | 목덜미로 흘러 들어가잖아요!! 아무도 안 알려 줬어요. 아, 한 번 더요. | Se te mete por la NUCA. Nadie me lo había dicho. Ay, otra vez. | 它會流進脖子後面！！都沒人告訴我。啊，再來一次。
[PlayGoodEndingMovie;u]

texts as_text_message

text u1_1_1_1_y
y: The Inspector's been measuring a door frame all morning. I took her a leek. | 감사관님이 아침 내내 문틀을 재고 있어요. 대파를 하나 갖다 드렸어요. | La inspectora lleva toda la mañana midiendo un marco de puerta. Le he llevado un puerro. | 督察一整個早上都在量門框。我送了一根韭蔥過去。

text u1_1_1_2_v
v: I remember a small passenger, once. Held her own ticket the whole way. | 예전에 작은 승객 하나가 있었던 게 기억나오. 가는 내내 자기 표를 꼭 쥐고 있었지. | Recuerdo a una pasajera pequeña, una vez. Llevó su billete en la mano todo el viaje. | 我記得以前有個小乘客。一路上都自己緊握著船票。

text u1_2_1_y
y: Nerith found a log book, and now the Inspector's in my shed. It's a good shed for it. | 네리스가 일지를 찾았는데, 지금 감사관님이 제 헛간에 계세요. 그러기에 좋은 헛간이에요. | Nerith encontró un diario, y ahora la inspectora está en mi cobertizo. Es un buen cobertizo para eso. | 奈莉絲找到一本日誌，現在督察躲在我的棚子裡。那個棚子很適合。

text u2_1_1_a
a: You were going to ask about cellar nine. Yes. It is all hers. | 9번 지하실에 대해 물어보려고 했죠. 맞아요. 전부 그녀 거예요. | Ibas a preguntar por el sótano nueve. Sí. Es todo suyo. | 你正想問九號地窖的事。對。全都是她的。

text u2_3_1_1_j
j: the Inspector asked me what PUDDLES are FOR | 감사관이 물웅덩이는 뭐에 쓰는 거냐고 물어봤어!! | la inspectora me ha preguntado PARA QUÉ SIRVEN los CHARCOS | 督察問我水窪是「用來幹嘛的」！！

text u2_3_1_2_r
r: Mast's good for one more night. Be there. | 송신탑은 하룻밤은 더 버틸 거야. 꼭 와. | La antena aguanta una noche más. No faltes. | 電塔還能撐一晚。一定要來。

text u2_4_1_a
a: It is going to rain. You were just thinking so. | 비가 올 거예요. 방금 그렇게 생각했죠. | Va a llover. Lo estabas pensando ahora mismo. | 要下雨了。你剛剛正這麼想。
