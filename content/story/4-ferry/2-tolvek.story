route v TOLVEK forks=7,9,10 trust-at-second guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist,astronomer,mayor,knitter,lifeguard,designer,catlover,attendant,estateagent

day 5
Behind the clock | 시계 뒤에 | Detrás del reloj | 時鐘後面
v: Took your invitations round with the mail. Seventeen's a full house, the Inspector says. | 초대장은 우편물이랑 같이 돌렸소. 감사관 말로는 열일곱이면 만석이라더군. | He repartido tus invitaciones con el correo. Con diecisiete hay aforo completo, dice la inspectora. | 你的邀請函我跟郵件一起送了。督察說，十七個人就算滿座。
v: That's the letter, behind the clock. It's for me. There's a breeze in it. You can see it breathe. | 시계 뒤에 있는 게 그 편지요. 내 앞으로 온 거지. 안에 산들바람이 들었소. 숨 쉬는 게 보일 거요. | Esa es la carta, detrás del reloj. Es para mí. Lleva una brisa dentro. Se la ve respirar. | 時鐘後面那封就是那封信。寄給我的。裡面裝著一陣微風。看得出它在呼吸。
? Whose writing is it? | 누구 글씨예요? | ¿De quién es la letra? | 是誰的筆跡？ +45v
  v: Marit's. My sister. She presses hard. | 마리트. 내 누이요. 펜을 꾹꾹 눌러 쓰지. | De Marit. Mi hermana. Aprieta mucho al escribir. | 瑪莉特的。我妹妹。她下筆很重。
? A letter keeps. Leave it be. | 편지는 상하지 않아요. 그냥 둬요. | Una carta no se estropea. Déjala estar. | 信又不會壞。別管它。 +16vb
  v: That's what I tell it. | 나도 편지한테 그렇게 말하오. | Eso le digo yo. | 我也是這麼跟它說的。
? Is that clock right? | 저 시계 맞아요? | ¿Va bien ese reloj? | 那個時鐘準嗎？
end

day 6
What the words were | 그때 한 말 | Lo que se dijo | 當時說的話
v: It was about a boat shed. Father left it to us both. I said I'd not set foot on Nimbra till she said sorry. | 배 창고 때문이었소. 아버지가 우리 둘에게 물려주셨지. 누이가 미안하다고 할 때까지 님브라에 발을 들이지 않겠다고 했소. | Fue por un cobertizo de barcas. Padre nos lo dejó a los dos. Dije que no pisaría Nimbra hasta que ella me pidiera perdón. | 是為了一間船棚。父親留給我們兩個。我說在她道歉之前，我絕不踏上寧布拉一步。
? And what if that's what the letter says? | 그런데 편지에 그 말이 적혀 있다면요? | ¿Y si eso es lo que dice la carta? | 要是信上寫的正是那句話呢？ +45v
  v: Then I've been thirty years at sea for nothing. You see the difficulty. | 그럼 내가 삼십 년을 헛되이 바다에 있었던 거지. 곤란한 점이 보이시오? | Entonces llevo treinta años en el mar para nada. Ya ves el problema. | 那我就白白在海上漂了三十年。你看出難處了吧。
? A man should stand by his word. | 남자는 자기가 한 말을 지켜야죠. | Un hombre debe mantener su palabra. | 男人說的話要站得住。 +16vb
  v: Or float by it. | 아니면 그 말 위에 떠 있든지. | O mantenerse a flote con ella. | 或者浮得住。
? Was it a good shed? | 좋은 창고였어요? | ¿Era un buen cobertizo? | 那是間好船棚嗎？
end

day 7
The green door | 초록 대문 | La puerta verde | 綠色的門
y: There's a lady who comes to the quay every day at high water, and looks at the ferry, and buys one fish. | 매일 밀물 때 부두에 와서 연락선을 바라보고, 생선을 한 마리 사 가는 부인이 있어요. | Hay una señora que viene al muelle todos los días con la pleamar, mira el ferri y compra un pescado. | 有位太太每天漲潮時都會到碼頭，看著渡輪，然後買一條魚。
v: She never liked fish. | 누이는 생선을 좋아한 적이 없소. | Nunca le gustó el pescado. | 她從來不愛吃魚。
? That's eleven thousand fish, Tolvek. | 그럼 생선이 만 천 마리예요, 톨베크. | Eso son once mil pescados, Tolvek. | 那是一萬一千條魚了，托維克。 +45v
  v: Aye. I've counted too. | 그렇소. 나도 세어 봤지. | Sí. Yo también los he contado. | 是啊。我也數過。
? She could always come aboard. | 배에 타면 되잖아요. | Siempre puede subir a bordo. | 她大可以自己上船。 +16vb
  v: She could. It's a short plank. | 그럴 수 있지. 발판도 짧고. | Podría. La pasarela es corta. | 是可以。跳板很短。
? Perhaps she has a cat. | 고양이를 키우나 보죠. | A lo mejor tiene un gato. | 也許她養了貓。
end

day 8
Regulation 4 | 규정 제4조 | El artículo 4 | 第四條規定
x: Mail must be delivered to an address on land. I do not make the rules. I do, in fact, but I made that one some time ago. | 우편물은 육지의 주소로 배달되어야 합니다. 규칙은 제가 만드는 게 아닙니다. 사실 만들기는 합니다만, 그 규칙은 꽤 오래전에 만든 것입니다. | El correo debe entregarse en una dirección en tierra. Yo no hago las normas. Bueno, de hecho sí, pero esa la hice hace tiempo. | 郵件必須投遞至陸地上的地址。規定不是我定的。其實是我定的，不過那一條是很久以前定的。
v: So I can't open it unless I go ashore, and I can't go ashore unless it's open. | 그러니 뭍에 오르지 않으면 편지를 못 열고, 편지를 열지 않으면 뭍에 못 오른다는 거요. | O sea, que no puedo abrirla si no bajo a tierra, y no puedo bajar a tierra si no está abierta. | 所以不上岸就不能拆信，不拆信我又不能上岸。
? You could go ashore without being owed anything. | 아무것도 받을 게 없어도 뭍에 오를 수 있잖아요. | Podrías bajar a tierra sin que nadie te deba nada. | 你可以不等誰欠你什麼，就上岸。 +50v
  v: That's a deep channel. Give me a tide to think. | 깊은 물길이군. 생각할 물때를 한 번만 주시오. | Ese es un canal hondo. Dame una marea para pensarlo. | 這條水道很深。給我一個潮汐的時間想想。
? Then it's out of your hands. | 그럼 어쩔 수 없는 일이네요. | Entonces no está en tu mano. | 那就不是你能決定的了。 +48vb
  v: Restful, that. | 그거 편하군. | Qué descanso. | 那倒輕鬆。
? Could we bring some land aboard? | 배에 땅을 좀 실어 오면 어때요? | ¿Y si subimos un poco de tierra a bordo? | 我們能不能搬點陸地上船？
end

day 9
Sea legs | 땅 멀미 | Mareo de tierra | 暈陸地
r: I've rigged him a practice quay on deck. Two flagstones and a dandelion. He's been sick twice. | 갑판에 연습용 부두를 만들어 줬어. 판석 두 장이랑 민들레 하나. 벌써 두 번 토했어. | Le he montado un muelle de prácticas en cubierta. Dos losas y un diente de león. Ha vomitado dos veces. | 我在甲板上幫他搭了個練習用的碼頭。兩塊石板加一朵蒲公英。他已經吐了兩次。
v: It keeps so still. It's not natural. | 너무 가만히 있소. 자연스럽지 않소. | Se queda tan quieto. No es natural. | 它這麼靜止不動。太不自然了。
? Hold my arm. One foot will do for today. | 제 팔 잡아요. 오늘은 한 발만 올려도 돼요. | Agárrate a mi brazo. Por hoy basta con un pie. | 抓住我的手臂。今天一隻腳就好。 +50v
  v: Did both. Don't tell the boat. | 두 발 다 올렸소. 배한테는 비밀이오. | He puesto los dos. No se lo digas al barco. | 兩隻都踩上去了。別告訴船。
? You belong at sea. We could just keep sailing. | 톨베크는 바다 사람이잖아요. 그냥 계속 항해해요. | Tu sitio es el mar. Podríamos seguir navegando. | 你屬於大海。我們就一直航行下去吧。 +48vb
  v: There's a lot of it, to be sure. | 바다야 넓긴 하지. | Mar hay de sobra, eso seguro. | 大海確實很大。
? Mind the dandelion. | 민들레 조심해요. | Cuidado con el diente de león. | 小心蒲公英。
end

day 10
High water | 밀물 | Pleamar | 滿潮
v: She wasn't on the quay today. First time. Ossric says it's only a cold. | 오늘은 누이가 부두에 없었소. 처음이오. 오스릭 말로는 그냥 감기라더군. | Hoy no estaba en el muelle. Por primera vez. Ossric dice que solo es un resfriado. | 她今天沒來碼頭。頭一次。奧斯里克說只是感冒。
v: I'd always thought there'd be another tide. | 늘 다음 물때가 있을 줄 알았는데. | Siempre pensé que habría otra marea. | 我一直以為還會有下一次潮水。
? There's one tomorrow. Take it. | 내일 또 있어요. 그 물때를 타요. | Mañana hay una. Aprovéchala. | 明天就有一次。搭上它。 +20v
  v: I've blacked my boots. Had to find them first. | 장화에 구두약을 칠했소. 찾는 데부터 애먹었지만. | Me he lustrado las botas. Primero he tenido que encontrarlas. | 我把靴子擦黑了。還得先把它們找出來。
? She's given up. So can you. | 누이는 포기했어요. 톨베크도 포기해도 돼요. | Ella se ha rendido. Tú también puedes. | 她放棄了。你也可以放棄。 +48vb
  v: Aye. Well. That's that settled. | 그렇군. 뭐. 그럼 정리가 됐소. | Ya. Bueno. Asunto zanjado. | 是啊。好吧。那就這麼定了。
? There's a lot of it about. | 요즘 감기가 유행이래요. | Hay mucho resfriado por ahí. | 最近很多人感冒。
end

day 11
The plank | 발판 | La pasarela | 跳板
v: Tied up at the steps. Both ropes. | 계단 앞에 배를 댔소. 밧줄 두 개 다. | Amarrado junto a la escalera. Con los dos cabos. | 在階梯邊繫好了。兩條纜繩都綁了。
s: Doors at noon. The Inspector requires seventeen witnesses, so answer every letter that you can. Regards, Corvin. | 문은 정오에 엽니다. 감사관께서 증인 열일곱 명을 요구하시니, 답장할 수 있는 편지에는 모두 답장해 주십시오. 코르빈 드림. | Las puertas se abren a mediodía. La inspectora exige diecisiete testigos, así que responda a todas las cartas que pueda. Atentamente, Corvin. | 中午開門。督察要求十七位見證人，所以請盡量回覆每一封信。柯爾文敬上。

ending b1
A man of his word | 약속을 지킨 남자 | Un hombre de palabra | 說話算話的人
[Bg;harbour]
v: \std\v\0\0\m You've put my mind at rest. I was close to doing something. | \std\v\0\0\m 덕분에 마음이 놓였소. 하마터면 뭔가 저지를 뻔했지. | \std\v\0\0\m Me has dejado tranquilo. Estuve a punto de hacer algo. | \std\v\0\0\m 你讓我安心了。我差點就做了什麼。
> The ferry is withdrawn in the autumn. He anchors it forty yards out, where he can see a green door. | 가을에 연락선 운항이 끝난다. 그는 초록 대문이 보이는 곳, 뭍에서 사십 미터 떨어진 바다에 닻을 내린다. | En otoño retiran el ferri. Él lo fondea a cuarenta metros de la orilla, desde donde se ve una puerta verde. | 渡輪在秋天停駛了。他把船錨泊在離岸四十公尺處，從那裡看得見一扇綠色的門。

ending b1r
Passenger | 승객 | Pasajero | 乘客
[Bg;harbour]
v: \std\v\0\0\m You've been no trouble. Most aren't. Mind the step as you go. | \std\v\0\0\m 폐 끼친 건 없소. 대개 그렇지. 내릴 때 계단 조심하시오. | \std\v\0\0\m No has dado ninguna guerra. Casi nadie la da. Cuidado con el escalón al bajar. | \std\v\0\0\m 你一點也不麻煩。大多數人都不麻煩。下船時小心台階。
> He washes the other mug, and hangs it up at the back. | 그는 다른 머그잔을 씻어 안쪽 깊숙이 걸어 둔다. | Lava la otra taza y la cuelga al fondo. | 他洗好另一個馬克杯，掛到最裡面。

ending b2
Open water | 너른 바다 | Mar abierto | 開闊的海
[Bg;open_sky]
> You sail on the ebb, with the mail still aboard. There is always somewhere else not to land. | 당신은 우편물을 실은 채 썰물을 타고 떠난다. 닿지 않을 곳은 언제나 또 있다. | Zarpáis con la bajamar, con el correo aún a bordo. Siempre hay otro sitio donde no desembarcar. | 你們趁退潮出航，信還在船上。總有別的地方可以不靠岸。
v: \std\v\0\0\m Letter's stopped breathing. Must be the climate. | \std\v\0\0\m 편지가 숨을 멈췄소. 기후 탓이겠지. | \std\v\0\0\m La carta ha dejado de respirar. Será el clima. | \std\v\0\0\m 信不再呼吸了。大概是氣候的關係。

ending b2r
Two flagstones | 판석 두 장 | Dos losas | 兩塊石板
[Bg;harbour]
v: \std\v\0\0\m Put out my arm and there was nobody on the end of it. No blame. I've given Nerith her quay back. | \std\v\0\0\m 팔을 내밀었더니 그 끝에 아무도 없더군. 탓하는 건 아니오. 네리스한테 부두는 돌려줬소. | \std\v\0\0\m Estiré el brazo y no había nadie al otro lado. No culpo a nadie. Le he devuelto a Nerith su muelle. | \std\v\0\0\m 我伸出手臂，另一頭卻沒有人。不怪誰。我把碼頭還給奈莉絲了。
> He keeps the dandelion, in the other mug. | 그는 민들레를 다른 머그잔에 꽂아 둔다. | Se queda el diente de león, en la otra taza. | 他把蒲公英留了下來，插在另一個馬克杯裡。

ending b3
Return to sender | 수취인 불명 | Devuélvase al remitente | 退回寄件人
[Bg;harbour]
> He writes "Gone away" on the envelope, and throws it to Ossric, who does not want to catch it. | 그는 봉투에 "이사 감"이라고 적어 오스릭에게 던진다. 오스릭은 받고 싶지 않다. | Escribe «Se ha mudado» en el sobre y se lo lanza a Ossric, que no quiere cogerlo. | 他在信封上寫「已遷離」，丟給奧斯里克，奧斯里克並不想接。
v: \std\v\0\0\m First time I've ever lied to the Post. | \std\v\0\0\m 우체국에 거짓말을 한 건 처음이오. | \std\v\0\0\m Es la primera vez que le miento a Correos. | \std\v\0\0\m 這是我第一次對郵局說謊。

ending normal
One fish | 생선 한 마리 | Un pescado | 一條魚
[Bg;harbour]
> The house is not full, and the Office is to close. But a man in black boots is walking up the street as if it were a ladder. | 자리는 다 차지 않았고, 센터는 문을 닫게 된다. 하지만 검은 장화를 신은 남자가 사다리를 오르듯 언덕길을 올라가고 있다. | La casa no se ha llenado, y la Oficina va a cerrar. Pero un hombre con botas negras sube por la calle como si fuera una escalera de mano. | 座位沒坐滿，招領處也要關門了。但一個穿黑靴的男人正沿著街道往上走，像在爬梯子。
v: \std\v\0\0\m Marit. I've not read it. I'm sorry anyhow. I've brought a fish. | \std\v\0\0\m 마리트. 편지는 안 읽었어. 그래도 미안하다. 생선 가져왔다. | \std\v\0\0\m Marit. No la he leído. Lo siento de todos modos. Te he traído un pescado. | \std\v\0\0\m 瑪莉特。信我還沒讀。不管怎樣，對不起。我帶了條魚來。
> The green door stays open for a good while, letting the warm out. | 초록 대문은 한참 동안 열린 채로, 온기를 밖으로 내보낸다. | La puerta verde se queda abierta un buen rato, dejando salir el calor. | 那扇綠色的門開了好一陣子，讓暖意流到屋外。

ending good
Delivered | 배달 완료 | Entregada | 送達
[Bg;lamp_room]
v: \std\v\0\0\l That's mine. I'm the fellow. I'm at home. | \std\v\0\0\l 그건 내 거요. 내가 그 사람이오. 나는 집에 와 있소. | \std\v\0\0\l Esa es mía. Soy yo. Estoy en casa. | \std\v\0\0\l 那是我的。我就是收件人。我到家了。
> The envelope lets out a breeze that smells of tar and shavings. The note says, "Shed fell down. Come for your tea." | 봉투에서 타르와 대팻밥 냄새가 나는 산들바람이 새어 나온다. 쪽지에는 이렇게 적혀 있다. "창고는 무너졌어. 차 마시러 와." | Del sobre sale una brisa que huele a brea y a virutas. La nota dice: «El cobertizo se cayó. Ven a tomar el té». | 信封裡吹出一陣帶著焦油和刨花味的微風。紙條上寫著：「棚子塌了。回來喝茶吧。」
x: \std\x\0\0\r \dis\v\x An item has been returned before a full house. I am obliged to find this Office necessary. How vexing. | \std\x\0\0\r \dis\v\x 만석의 증인들 앞에서 물품이 반환되었습니다. 이 센터가 필요하다고 인정할 수밖에 없군요. 참으로 언짢습니다. | \std\x\0\0\r \dis\v\x Se ha devuelto un objeto ante la sala llena. Me veo obligada a considerar necesaria esta Oficina. Qué contrariedad. | \std\x\0\0\r \dis\v\x 物品已在滿座見證下歸還。我不得不認定招領處有存在的必要。真令人惱火。
[Bg;tolvek_ashore]
v: It'll be cold by now, that tea. Come with me, {0}. I walk better with a crew. | 그 차는 이제 식었겠지. 같이 갑시다, {0}. 선원이 있어야 걸음이 잘 걸리오. | Ese té ya estará frío. Ven conmigo, {0}. Camino mejor con tripulación. | 那杯茶現在應該涼了。跟我來，{0}。有船員陪，我走得比較穩。
[PlayGoodEndingMovie;v]

texts as_text_message

text v1_1_1_x
x: The captain set out two mugs this morning. One was not used. I merely record it. | 선장이 오늘 아침 머그잔을 두 개 내놓았습니다. 하나는 쓰이지 않았습니다. 기록해 둘 뿐입니다. | El capitán ha puesto dos tazas esta mañana. Una no se ha usado. Me limito a dejar constancia. | 船長今早擺了兩個馬克杯。其中一個沒用到。我只是記錄下來。

text v1_3_1_y
y: Do you know anyone who'd like some fish? There's a lady with rather a lot. | 생선 좋아하는 사람 알아요? 생선이 꽤 많은 부인이 계셔서요. | ¿Conoces a alguien a quien le guste el pescado? Hay una señora que tiene bastante. | 你認識想要魚的人嗎？有位太太家裡魚多得不得了。

text v2_1_1_1_g
g: captain's stuck. legally | 선장 묶였음. 법적으로 | el capitán está atascado. legalmente | 船長卡住了。法律上

text v2_1_1_2_y
y: I've sent Tolvek a bag of soil, in case it counts. | 혹시 쳐 줄지도 몰라서 톨베크 씨한테 흙을 한 자루 보냈어요. | Le he mandado a Tolvek un saco de tierra, por si cuenta. | 我寄了一袋土給托維克，說不定算數。

text v2_2_1_r
r: Built a quay on a boat. You had to be there. Really, you had to, he needed an arm. | 배 위에 부두를 만들었어. 직접 봤어야 했는데. 진짜로, 네가 있어야 했어. 잡을 팔이 필요했거든. | He construido un muelle en un barco. Tendrías que haber estado. En serio, tenías que estar, necesitaba un brazo. | 在船上蓋了個碼頭。你真該在場。我是說真的，你得在場，他需要一隻手臂。

text v2_3_1_r
r: No lady on the quay today. He's polished the same bit of rail for three hours. | 오늘은 부두에 그 부인이 없었어. 선장님은 세 시간째 난간 같은 자리만 닦고 있어. | Hoy no había señora en el muelle. Lleva tres horas sacando brillo al mismo trozo de barandilla. | 今天碼頭上沒有那位太太。他已經擦同一段欄杆擦了三個小時。

text v2_4_1_1_h
h: The captain has BOOTS, my barometer. Come at once. | 선장이 장화를 신었단다, 나의 기압계야! 당장 오너라. | El capitán lleva BOTAS, barómetro mío. Ven enseguida. | 船長穿上靴子了，我的氣壓計！立刻過來。

text v2_4_1_2_s
s: Dear {0}, the doors are open. Regards, Corvin. | {0} 님께. 문이 열렸습니다. 코르빈 드림. | A la atención de {0}: las puertas están abiertas. Atentamente, Corvin. | {0}台鑒：大門已開。柯爾文敬上。

text v2_4_1_3_j
j: he's on the PLANK!! hurry UP | 선장님 발판 위에 있어!! 빨리 와!! | ¡¡está en la PASARELA!! date PRISA | 他站上跳板了！！快點！！
