# The after story has the files sa11 to sa13, which would be those of the first three days.
route s CORVIN forks=7,9,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5 absent=s11a
Item 1 | 1번 물품 | Objeto 1 | 1號物品
s: The invitations have gone, in triplicate. Now, the drawer. It holds one Saturday, fine, with light airs. I was to have spent it on a picnic. | 초대장은 세 부씩 발송했습니다. 이제 서랍 얘기입니다. 토요일 하나가 들어 있습니다. 맑음, 실바람. 소풍 가는 데 쓸 생각이었지요. | Las invitaciones han salido, por triplicado. Ahora, el cajón. Contiene un sábado, despejado, con ventolina. Iba a dedicarlo a un pícnic. | 邀請函已寄出，一式三份。接下來，那個抽屜。裡面有一個星期六，晴，軟風。我原本要拿它去野餐。
s: But the Office was short-handed, so I put it by. That was forty years ago. | 하지만 센터에 일손이 모자라서 미뤄 두었습니다. 사십 년 전 일입니다. | Pero la Oficina andaba escasa de personal, así que lo aparté. Eso fue hace cuarenta años. | 但本處人手不足，我就先擱著。那是四十年前的事了。
? Who was the picnic with? | 누구랑 가는 소풍이었어요? | ¿Con quién era el pícnic? | 是跟誰去野餐？ +30s
  s: A Mr Aldous Finch, who tuned pianos. He had made a pie. | 올더스 핀치라는 분과요. 피아노 조율사였습니다. 파이를 구워 오셨지요. | Con un tal señor Aldous Finch, afinador de pianos. Había hecho un pastel. | 一位叫奧爾德斯．芬奇的先生，他是鋼琴調音師。他烤了一個派。
? Duty first. Quite right. | 일이 먼저죠. 옳은 판단이에요. | Primero el deber. Muy bien hecho. | 公事優先。做得對。 +10sb
  s: It is a comfort to hear it from somebody else. | 남에게서 그 말을 들으니 위안이 됩니다. | Es un consuelo oírselo a otra persona. | 從別人口中聽到這句話，真是安慰。
? Does it need winding? | 태엽은 감아 줘야 해요? | ¿Hay que darle cuerda? | 它需要上發條嗎？
end

day 6 absent=s12a
Handing over | 인수인계 | El relevo | 交接
j: Corvin's teaching me the FILING. there's a form for being given a form | 코르빈이 나한테 서류 정리를 가르쳐 줘!! 서식을 받았다는 서식도 있어 | Corvin me está enseñando el ARCHIVO. hay un impreso para cuando te dan un impreso | 柯爾文在教我歸檔！！連「收到表格」都有一張表格
s: I begin to fear that the Office might manage without me. | 센터가 저 없이도 돌아갈까 봐 두려워지기 시작했습니다. | Empiezo a temer que la Oficina pueda arreglárselas sin mí. | 我開始擔心本處沒有我也能運作。
? It will, and it will miss you dreadfully. | 돌아가겠죠. 그리고 코르빈 씨를 몹시 그리워할 거예요. | Podrá, y le echará muchísimo de menos. | 會的，而且會非常想念您。 +30s
  s: Both? I had budgeted for only one. | 둘 다요? 하나만 예산에 잡아 두었는데요. | ¿Las dos cosas? Solo había presupuestado una. | 兩者都有？我只編列了一項的預算。
? It would collapse in a week. | 일주일이면 무너질 거예요. | Se hundiría en una semana. | 一個禮拜就會垮掉。 +10sb
  s: Do you really think so? How kind. | 정말 그렇게 생각하십니까? 친절하시군요. | ¿De verdad lo cree? Qué amable. | 您真的這麼認為？真好心。
? What is the form for that? | 그럴 땐 무슨 서식을 써요? | ¿Qué impreso hay para eso? | 這種情況要填什麼表格？
end

day 7 absent=s13a
Form 60 | 60호 서식 | El impreso 60 | 第六十號表格
s: I have discovered that retirement may be deferred, on Form 60. I discovered it by writing it. | 60호 서식으로 은퇴를 연기할 수 있다는 걸 발견했습니다. 제가 그 서식을 만들면서 발견했지요. | He descubierto que la jubilación puede aplazarse con el impreso 60. Lo descubrí al redactarlo. | 我發現用第六十號表格就能延後退休。我是在寫這張表格時發現的。
h: He has been stroking it since breakfast. | 아침부터 그걸 쓰다듬고 있단다. | Lleva acariciándolo desde el desayuno. | 他從早餐就一直在撫摸那張表。
? What are you afraid of, on the first Monday? | 첫 번째 월요일에 뭐가 두려우세요? | ¿Qué teme del primer lunes? | 您害怕第一個星期一的什麼？ +30s
  s: That nobody will need to know where anything is. | 무엇이 어디 있는지 아무도 알 필요가 없게 되는 것입니다. | Que nadie necesite saber dónde está nada. | 怕再也沒有人需要知道東西放在哪裡。
? Sign it. I'll witness. | 서명하세요. 제가 증인이 될게요. | Fírmelo. Yo hago de testigo. | 簽吧。我來當見證人。 +10sb
  s: You have a beautiful, irrevocable signature. | 보호자님은 서명이 참 아름답고, 돌이킬 수 없군요. | Tiene usted una firma preciosa e irrevocable. | 您的簽名真美，而且無可撤回。
? Is there a Form 59? | 59호 서식도 있어요? | ¿Existe un impreso 59? | 有第五十九號表格嗎？
end

day 8
The piano tuner | 피아노 조율사 | El afinador de pianos | 鋼琴調音師
g: finch is alive. mainland | 핀치 살아 있음. 본토 | finch vive. en el continente | 芬奇還活著。在本土
g: still does pies | 아직 파이 구움 | aún hace pasteles | 還在烤派
s: I cannot write to him. I should not know how to sign it. | 그분께 편지를 쓸 수가 없습니다. 끝에 뭐라고 서명해야 할지 모르겠습니다. | No puedo escribirle. No sabría cómo firmar. | 我沒辦法寫信給他。我不知道該怎麼署名。
? Try it without "Regards". | "드림" 없이 써 보세요. | Pruebe sin «Atentamente». | 試試不寫「敬上」。 +25s
  s: I have put "Yours". I had to go and look out of the window. | "당신의 코르빈"이라고 적었습니다. 창밖을 좀 보고 와야 했습니다. | He puesto «Tuyo». He tenido que ir a mirar por la ventana. | 我寫了「你的」。寫完得去窗邊看看風景。
? Send a standard acknowledgement. | 표준 수신 확인서를 보내세요. | Envíe un acuse de recibo normal. | 寄一份標準回執吧。 +18sb
  s: "Your pie of the 9th inst. is noted." Yes. That is safe. | "귀하의 이달 9일 자 파이, 수령 확인함." 네. 그게 안전하지요. | «Se acusa recibo de su pastel del 9 del corriente». Sí. Eso es seguro. | 「茲收悉貴方本月九日之派。」對。這樣很保險。
? What kind of pies? | 무슨 파이요? | ¿Qué clase de pasteles? | 什麼派？
end

day 9
Page 212 | 212쪽 | La página 212 | 第212頁
s: I have given Pellaro his page back. It leaves a cold place in the breast pocket. The books are now in order, and I find that I am not. | 펠라로에게 그 페이지를 돌려주었습니다. 가슴 주머니에 서늘한 자리가 남는군요. 장부는 이제 정리가 되었는데, 저는 아닌 모양입니다. | Le he devuelto a Pellaro su página. Deja un hueco frío en el bolsillo del pecho. Los libros ya están en orden, y resulta que yo no. | 我把那一頁還給佩拉羅了。胸前口袋空出一塊冷冷的地方。帳本現在整理好了，我卻發現自己沒有。
? You are allowed to be an outstanding item. | 코르빈 씨도 미결 서류여도 돼요. | Usted puede ser un asunto pendiente. | 您也可以當一筆懸而未決的項目。 +25s
  s: I have been called outstanding before, but never so accurately. | "훌륭하다"는 말은 들어 봤어도, 이렇게 정확한 평은 처음입니다. | Me han llamado muchas cosas, pero nunca con tanta exactitud. | 有人說過我出類拔萃，但從沒人說得這麼準。
? There must be other errors. Audit everything. | 다른 오류도 있을 거예요. 전부 감사해요. | Seguro que hay más errores. Revíselo todo. | 一定還有別的錯誤。全部查帳吧。 +18sb
  s: Eighty ledgers. It might take years. Oh, good. | 장부가 여든 권입니다. 몇 년은 걸리겠군요. 아, 다행입니다. | Ochenta registros. Podría llevar años. Ah, qué bien. | 八十本帳本。可能要好幾年。啊，太好了。
? Try a handkerchief in it. | 거기에 손수건을 넣어 봐요. | Pruebe a meter un pañuelo. | 在口袋裡放條手帕試試。
end

day 10
A reply | 답장 | Una respuesta | 回信
s: He has answered. He says that he is free on Saturday. He says that he has been free on a number of Saturdays. | 답장이 왔습니다. 토요일에 시간이 있다고 합니다. 꽤 여러 토요일에 시간이 있었다고 합니다. | Ha contestado. Dice que el sábado está libre. Dice que ha estado libre unos cuantos sábados. | 他回信了。他說星期六有空。他說他已經空了好多個星期六。
? Then take it out of the drawer. | 그럼 서랍에서 꺼내요. | Entonces sáquelo del cajón. | 那就把它從抽屜裡拿出來。 +25s
  s: I have ordered a hat. It has no official function. | 모자를 주문했습니다. 공무상의 용도는 없습니다. | He encargado un sombrero. No tiene ninguna función oficial. | 我訂了一頂帽子。沒有任何公務用途。
? It might be spoiled if you use it. | 쓰면 망가질지도 몰라요. | Podría estropearse si lo usa. | 用了說不定會弄壞。 +18sb
  s: There might be wasps. It is perfect as it stands. | 말벌이 나올지도 모르지요. 지금 그대로가 완벽합니다. | Podría haber avispas. Está perfecto tal como está. | 說不定會有黃蜂。現在這樣就很完美。
? That's a prompt reply. | 답장이 빠르네요. | Qué respuesta tan rápida. | 回得真快。
end

day 11
The last day | 마지막 날 | El último día | 最後一天
s: I have wound the clock and shown Mirelka where the string is. Doors at noon. Ten witnesses are required, so kindly finish your letters. | 시계태엽을 감았고, 미렐카에게 끈 있는 곳을 알려 주었습니다. 문은 정오에 엽니다. 증인이 열 명 필요하니, 편지를 마저 써 주십시오. | He dado cuerda al reloj y le he enseñado a Mirelka dónde está el cordel. Las puertas se abren a mediodía. Se requieren diez testigos, así que tenga la bondad de terminar sus cartas. | 我上好了時鐘的發條，也讓米蕾卡知道繩子放哪裡。中午開門。需要十位見證人，請把信寫完。
y: We've got you a present. It isn't a clock. We thought you'd had enough of those. | 선물을 준비했어요. 시계는 아니에요. 시계는 지겨우실 것 같아서요. | Le hemos comprado un regalo. No es un reloj. Pensamos que ya tendría bastantes. | 我們幫您準備了禮物。不是時鐘。我們想您大概受夠時鐘了。

ending b1
Form 60 | 60호 서식 | El impreso 60 | 第六十號表格
[Bg;corvin_desk]
s: Deferred until further notice. I am the person who gives the notice. | 추후 통지가 있을 때까지 연기. 통지는 제가 합니다. | Aplazado hasta nuevo aviso. El aviso lo doy yo. | 延期至另行通知。通知由我來發。
> He is there yet. The drawer stopped ticking some time ago, and he has made a note of it. | 그는 아직 거기 있다. 서랍은 얼마 전에 째깍거림을 멈췄고, 그는 그 사실을 기록해 두었다. | Sigue allí. El cajón dejó de hacer tictac hace un tiempo, y él lo ha anotado. | 他至今還在那裡。抽屜前陣子就不再滴答響了，他把這件事記了下來。

ending b1r
With thanks for your service | 그간의 노고에 감사드리며 | Con agradecimiento por sus servicios | 感謝您的服務
[Bg;office]
s: \std\s\0\0\m You have been a most correct colleague. I had thought of telling you something, but it was not Office business. | \std\s\0\0\m 보호자님은 참으로 올바른 동료셨습니다. 말씀드리려던 게 하나 있었지만, 센터 업무와는 관계없는 일이었습니다. | \std\s\0\0\m Ha sido usted de una corrección ejemplar como colega. Había pensado contarle algo, pero no era asunto de la Oficina. | \std\s\0\0\m 您是位非常得體的同事。我本想告訴您一件事，但那不是公事。
> He leaves on the Friday, with a clock. The drawer goes to auction with the desk. | 그는 금요일에 시계 하나를 받고 떠난다. 서랍은 책상과 함께 경매에 넘어간다. | Se marcha el viernes, con un reloj. El cajón sale a subasta con el escritorio. | 他在星期五帶著一個時鐘離開。抽屜連同書桌一起被拍賣。

ending b2
The audit | 감사 | La auditoría | 查帳
[Bg;torn_ledger]
s: I have found a doubtful comma in the year of the flood. Cancel the party. Cancel everything. | 홍수가 났던 해의 장부에서 미심쩍은 쉼표를 하나 발견했습니다. 파티를 취소하십시오. 전부 취소하십시오. | He encontrado una coma dudosa en el año de la inundación. Cancelen la fiesta. Cancélenlo todo. | 我在大水那年的帳裡找到一個可疑的逗號。取消派對。全部取消。
> A letter comes from the mainland, smelling of pastry. It is filed under Pending. | 본토에서 파이 반죽 냄새가 나는 편지가 온다. 편지는 "보류" 항목에 철해진다. | Llega una carta del continente, que huele a hojaldre. Se archiva en «Pendiente». | 本土寄來一封帶著酥皮香的信。它被歸檔到「待處理」。

ending b3
Mint condition | 미사용 완품 | Como nuevo | 全新未用
[Bg;corvin_desk]
> He has the Saturday framed. It is the finest example in any collection, and has never been breathed. | 그는 그 토요일을 액자에 넣는다. 어느 소장품보다 훌륭한 표본이며, 한 번도 숨 쉰 적이 없다. | Manda enmarcar el sábado. Es el mejor ejemplar de cualquier colección, y nunca ha sido respirado. | 他把那個星期六裱了框。那是所有收藏中最好的一件，從未被呼吸過。
s: I told him that I was working. It is so nearly true. | 그분께는 일하는 중이라고 말했습니다. 거의 사실이나 다름없지요. | Le dije que estaba trabajando. Es casi verdad. | 我跟他說我在工作。這幾乎是真的。

ending b2r
No covering note | 첨부 서신 없음 | Sin carta de presentación | 無附函
[Bg;harbour]
s: \std\s\0\0\m I got as far as the ferry. I had hoped that someone might tell me not to be an old fool, but one cannot requisition that. | \std\s\0\0\m 연락선까지는 갔습니다. 누가 늙은 바보처럼 굴지 말라고 말해 주길 바랐지만, 그건 청구할 수 있는 물품이 아니더군요. | \std\s\0\0\m Llegué hasta el ferri. Esperaba que alguien me dijera que no fuera un viejo tonto, pero eso no se puede solicitar por impreso. | \std\s\0\0\m 我走到了渡輪那裡。我本希望有人叫我別當個老傻瓜，但這種東西是沒法申領的。
> He is home in time to lock up. | 그는 문단속할 시간에 맞춰 집에 돌아온다. | Vuelve a casa a tiempo para cerrar. | 他及時回到家鎖門。

ending normal
An ordinary Tuesday | 평범한 화요일 | Un martes cualquiera | 平凡的星期二
[Bg;harbour]
> There are too few witnesses, and the Saturday goes out to sea, shining. He watches it as far as Gannet Rock. | 증인이 모자라서, 토요일은 반짝이며 바다로 떠나간다. 그는 가넷 바위까지 그것을 지켜본다. | Hay demasiado pocos testigos, y el sábado se va al mar, brillando. Él lo sigue con la vista hasta la Roca del Alcatraz. | 見證人不夠，那個星期六閃閃發光地飄向大海。他一路目送到鰹鳥岩。
s: \std\s\0\0\m Well. I understand that there are other days. I shall ask whether he can do Tuesday. | \std\s\0\0\m 뭐. 다른 날도 있다고들 하니까요. 화요일은 괜찮은지 여쭤보겠습니다. | \std\s\0\0\m En fin. Tengo entendido que hay otros días. Le preguntaré si puede el martes. | \std\s\0\0\m 唉。聽說還有別的日子。我去問問他星期二行不行。
> It pours. They eat the pie in a bus shelter, and he talks of it for years. | 비가 억수같이 쏟아진다. 두 사람은 버스 정류장에서 파이를 먹고, 그는 그 이야기를 몇 년이고 한다. | Diluvia. Se comen el pastel en una marquesina de autobús, y él habla de ello durante años. | 大雨傾盆。他們在公車候車亭裡吃了派，他往後好多年都還在講這件事。

ending good
Saturday | 토요일 | Sábado | 星期六
[Bg;lamp_room]
s: \std\s\0\1\m \dis\s\ven Item 1. Does anybody here present claim it? I do. I beg your pardon, I should have left a pause. | \std\s\0\1\m \dis\s\ven 1번 물품. 이 자리에 찾아가실 분 계십니까? 접니다. 실례했습니다, 잠시 틈을 두었어야 했는데. | \std\s\0\1\m \dis\s\ven Objeto 1. ¿Lo reclama alguno de los presentes? Yo. Disculpen, debería haber dejado una pausa. | \std\s\0\1\m \dis\s\ven 1號物品。在場有人認領嗎？我。抱歉，我應該停頓一下的。
[Bg;lighthouse_day]
> Midnight turns to eleven in the morning, with larks. At the foot of the stairs an old man is holding a pie. | 자정이 종달새 소리와 함께 오전 열한 시로 바뀐다. 계단 아래에서 한 노인이 파이를 들고 서 있다. | La medianoche se convierte en las once de la mañana, con alondras. Al pie de la escalera, un anciano sostiene un pastel. | 午夜變成了上午十一點，還有雲雀在唱。樓梯底下，一位老先生捧著一個派。
s: \std\s\0\1\m I shall be out for the rest of the day, Keeper. Possibly for the rest of them all. Love, Corvin. | \std\s\0\1\m 오늘은 남은 하루 동안 자리를 비우겠습니다, 보호자님. 어쩌면 남은 모든 날 동안. 사랑을 담아, 코르빈. | \std\s\0\1\m Estaré fuera el resto del día. Posiblemente el resto de todos ellos. Con cariño, Corvin. | \std\s\0\1\m 保管員，今天剩下的時間我都不在。說不定往後的日子都不在。愛你的柯爾文。
[PlayGoodEndingMovie;s]

texts text_message

text s2_1_1_j
j: Corvin has a PIE MAN. I can't say more. (ask me) | 코르빈한테 파이 아저씨가 있어!! 더는 말 못 해. (물어봐) | Corvin tiene un HOMBRE DEL PASTEL. no puedo decir más. (pregúntame) | 柯爾文有個「派先生」！！我不能再多說了。（快問我）

text s2_2_1_y
y: Mr Corvin gave me a page today. We both had to sit down. He could do with a visit. | 오늘 코르빈 씨가 저한테 페이지 하나를 주셨어요. 둘 다 주저앉아야 했어요. 누가 찾아가 드리면 좋을 것 같아요. | Hoy el señor Corvin me ha dado una página. Los dos hemos tenido que sentarnos. Le vendría bien una visita. | 柯爾文先生今天給了我一頁紙。我們倆都得坐下來。他應該需要有人去看看他。
