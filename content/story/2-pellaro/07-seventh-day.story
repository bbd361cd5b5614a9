day 7

room 1 at=09:00 with=s,y,h call=1_11_y
title Leave of absence | 휴가 신청 | Permiso | 請假
[Bgm;y]
in you
s: I have before me an application for two hours' leave. It is the first that Pellaro has ever made. Under "reason" he has put "sorry". | 제 앞에 두 시간짜리 휴가 신청서가 있습니다. 펠라로가 처음으로 낸 신청서입니다. "사유" 칸에는 "죄송합니다"라고 적혀 있군요. | Tengo delante una solicitud de dos horas de permiso. Es la primera que presenta Pellaro. En «motivo» ha puesto «perdón». | 我面前有一份兩小時的請假單。這是佩拉羅第一次請假。「事由」欄寫著「對不起」。
y: I can make it one hour. | 한 시간으로 줄일 수 있어요. | Puedo dejarlo en una hora. | 我可以改成一小時。
s: You are owed two hundred and six days. | 자네가 못 쓴 휴가가 이백엿새일세. | Se le deben doscientos seis días. | 你累積了兩百零六天的假。
h: The forecast for Orchard Lane is blizzards, with frogs. So you shall have a lovely afternoon. | 과수원길 예보는 눈보라에 개구리까지 내린단다. 그러니 멋진 오후가 되겠지. | El pronóstico para la calle del Huerto es de ventisca, con ranas. Así que tendrás una tarde preciosa. | 果園巷的預報是暴風雪，外加青蛙。所以你會有個美好的下午。
? Take the whole day. You might want it afterwards. | 하루 통째로 쉬어요. 다녀와서 필요할지도 몰라요. | Tómate el día entero. Puede que luego lo necesites. | 請一整天吧。回來後你可能會需要。 +6y
  y: A whole day. What do people do with the edges? | 하루 통째로요. 사람들은 하루의 가장자리로 뭘 해요? | Un día entero. ¿Qué hace la gente con los bordes? | 一整天。大家都拿一天的頭尾做什麼？
? It's not too late to withdraw it. | 지금이라도 취소할 수 있어요. | Aún estás a tiempo de retirarla. | 現在撤回還來得及。 +3yb
  s: It is, as it happens. I have stamped it rather hard. | 공교롭게도 늦었습니다. 도장을 꽤 세게 찍었거든요. | Pues resulta que no. La he sellado con bastante fuerza. | 很不巧，來不及了。我章蓋得相當用力。
? What sort of frogs? | 무슨 개구리요? | ¿Qué clase de ranas? | 什麼樣的青蛙？
  h: Tenors. | 테너들이지. | Tenores. | 男高音。
end
y: Mr Corvin, you've been funny with me all week. You keep starting to say something and then offering me a paperclip. | 코르빈 씨, 이번 주 내내 좀 이상하세요. 뭔가 말하려다 말고 클립을 주시잖아요. | Señor Corvin, lleva toda la semana raro conmigo. Empieza a decirme algo y luego me ofrece un clip. | 柯爾文先生，您這禮拜對我怪怪的。每次話說到一半，就遞給我一個迴紋針。
s: Have I? How many have you now? | 그랬나? 지금 몇 개나 되나? | ¿Ah, sí? ¿Cuántos tiene ya? | 是嗎？你現在有幾個了？
y: Thirty-one. | 서른한 개요. | Treinta y uno. | 三十一個。
s: Go to Orchard Lane, my boy. Then come and ask me anything that you like, and I shall not offer you a paperclip. | 과수원길에 다녀오게, 이 사람아. 그다음에 무엇이든 물어보게. 클립은 내밀지 않겠네. | Vaya a la calle del Huerto, muchacho. Luego venga a preguntarme lo que quiera, y no le ofreceré ningún clip. | 去果園巷吧，孩子。回來之後想問什麼都行，我不會再遞迴紋針給你。
? He means it, Pellaro. And it'll keep until you're ready. | 진심이에요, 펠라로. 그리고 준비될 때까지 기다려 줄 거예요. | Lo dice en serio, Pellaro. Y puede esperar hasta que estés listo. | 他是認真的，佩拉羅。而且可以等到你準備好。 +6y
  y: I'll make them into a chain, meanwhile. It's calming. | 그동안 클립으로 사슬을 만들고 있을게요. 마음이 가라앉아요. | Mientras, haré una cadena con ellos. Me calma. | 那我先把它們串成一條鍊子。可以讓我平靜。
? Some things are better not asked. | 어떤 건 안 묻는 게 나아요. | Hay cosas que es mejor no preguntar. | 有些事還是別問比較好。 +3yb
  s: So I thought, for twenty-two years. I do not recommend it. | 저도 이십이 년 동안 그렇게 생각했습니다. 권하지 않습니다. | Eso pensé yo durante veintidós años. No se lo recomiendo. | 我也這麼想了二十二年。不推薦。
? Could I have a paperclip? | 저도 클립 하나 주실래요? | ¿Me da un clip? | 可以給我一個迴紋針嗎？
  s: You may have Form 9, Application for a Paperclip. | 9호 서식, 클립 신청서를 드리지요. | Puede rellenar el impreso 9, Solicitud de Clip. | 您可以填第九號表格「迴紋針申請書」。
end
s: Your old schoolmistress has heard about the party, by the way. She asks whether you are sitting up straight. | 그건 그렇고, 자네 옛 담임 선생님께서 파티 소식을 들으셨네. 허리는 펴고 앉아 있느냐고 물으시는군. | Por cierto, su antigua maestra se ha enterado de la fiesta. Pregunta si se sienta derecho. | 對了，你以前的老師聽說了派對的事。她問你有沒有坐正。
[Add;teacher]
[MSG;y1_3_1_1_s]
[MSG;y1_3_1_2_h]

room 2 at=14:00 with=y,j
title Orchard Lane | 과수원길 | La calle del Huerto | 果園巷
[Bgm;y]
in you
y: I'm here. It's got a barrier. | 도착했어요. 차단기가 있네요. | Ya estoy aquí. Tiene una barrera. | 我到了。這裡有柵欄。
y: [IMG;car_park]
j: air cover in position!! you look TINY. it suits you | 공중 엄호 위치 도착!! 너 엄청 작아 보여. 잘 어울려!! | ¡¡cobertura aérea en posición!! te ves DIMINUTO. te queda bien | 空中掩護就位！！你看起來好小。很適合你！！
y: It's all flat. I can't tell where anything was. I thought I'd know, and I don't. | 다 평평해요. 뭐가 어디 있었는지 모르겠어요. 알아볼 줄 알았는데, 모르겠어요. | Está todo llano. No sé dónde estaba nada. Creía que lo sabría, y no. | 全都平了。我看不出什麼東西原本在哪。我以為我會認得，結果沒有。
y: Hang on. Mizzle's gone under the barrier. It's going up and down between the cars. | 잠깐만요. 미즐이 차단기 밑으로 들어갔어요. 차들 사이를 왔다 갔다 해요. | Espera. Mizzle ha pasado por debajo de la barrera. Va arriba y abajo entre los coches. | 等等。濛濛鑽過柵欄了。它在車子之間來來回回。
j: it's doing ROWS | 이랑을 따라가는 거야!! | está haciendo SURCOS | 它在走畦！！
? Follow it. Let it show you round. | 따라가요. 미즐이 안내하게 해 줘요. | Síguela. Deja que te enseñe el sitio. | 跟著它。讓它帶你逛一圈。 +6y
  y: Beans. That's beans, where the van is. Then the rhubarb. It's going round something here, what's it going round? | 콩. 저 승합차 있는 데가 콩밭이에요. 그다음은 대황. 여기서 뭘 빙 돌아가는데, 뭘 도는 거지? | Judías. Donde está la furgoneta, judías. Luego el ruibarbo. Aquí rodea algo, ¿qué está rodeando? | 豆子。那台廂型車那裡是豆子。接著是大黃。它在這裡繞著什麼轉，它在繞什麼？
  y: The water butt. It's going round the water butt. | 빗물통이요. 빗물통을 돌아가고 있어요. | El bidón del agua de lluvia. Está rodeando el bidón. | 集雨桶。它在繞著集雨桶。
? Call it back. People are looking. | 불러들여요. 사람들이 쳐다봐요. | Llámala. La gente está mirando. | 叫它回來。大家在看了。 +3yb
  y: I did, quietly. It isn't listening. It's got to the rhubarb. | 불렀어요, 작게요. 안 들어요. 대황까지 갔어요. | Ya la he llamado, bajito. No hace caso. Ha llegado al ruibarbo. | 我叫了，小小聲的。它不理我。已經到大黃那裡了。
? Is it getting the cars wet? | 차에 비 뿌리는 거 아니에요? | ¿Está mojando los coches? | 它有把車子弄濕嗎？
  j: one man's THRILLED, he's got a sponge out | 어떤 아저씨는 신났어!! 스펀지 꺼냈어 | un señor está ENCANTADO, ha sacado una esponja | 有個大叔超開心！！他拿出海綿了
end
y: It's stopped over bay fourteen. It's just hanging there. | 14번 칸 위에서 멈췄어요. 그냥 떠 있어요. | Se ha parado sobre la plaza catorce. Se ha quedado ahí quieta. | 它停在十四號車位上空了。就那樣懸著。
y: That's where the plum was. I was under it when the van came. I'd got hold of the trunk, and Gran said, "Are you all right, duck?" | 거기가 자두나무 자리예요. 트럭이 왔을 때 저는 그 밑에 있었어요. 나무 둥치를 꼭 붙들고 있었는데, 할머니가 "괜찮니, 우리 강아지?" 하셨어요. | Ahí estaba el ciruelo. Yo estaba debajo cuando llegó la furgoneta. Me había agarrado al tronco, y la abuela dijo: «¿Estás bien, cariño?». | 那裡就是李子樹的位置。貨車來的時候我就在樹下。我抱著樹幹，奶奶說：「你還好嗎，寶貝？」
y: And she looked so tired. So I let go, and I said it. | 할머니가 너무 지쳐 보였어요. 그래서 손을 놓고, 그 말을 했어요. | Y se la veía tan cansada. Así que me solté y lo dije. | 她看起來好累。所以我放手了，然後說了那句話。
? You let go so that she wouldn't have to make you. | 할머니가 억지로 떼어 내지 않아도 되게 스스로 놓은 거군요. | Te soltaste para que ella no tuviera que obligarte. | 你自己放手，這樣她就不必硬把你拉開。 +6y
  y: Yes. | 네. | Sí. | 嗯。
  y: And then it started to rain, and it was the only one of us that did. | 그러자 비가 오기 시작했어요. 우리 중에 운 건 비뿐이었어요. | Y entonces empezó a llover, y fue la única de nosotros que lloró. | 然後就下起雨來。我們之中只有它哭了。
? And you were fine. It was only a tree. | 그래도 괜찮았잖아요. 그냥 나무였어요. | Y estabas bien. Solo era un árbol. | 而且你沒事啊。那只是一棵樹。 +3yb
  y: Only a tree. Yes. They grow on, well. They're trees. | 그냥 나무. 네. 나무는 또 자라니까요, 뭐. 나무잖아요. | Solo un árbol. Sí. Ya crecerán otros, en fin. Son árboles. | 只是一棵樹。對。樹嘛，會再長的。就是樹。
? Mind, there's a car reversing. | 조심해요, 차가 후진해요. | Cuidado, que hay un coche dando marcha atrás. | 小心，有車在倒車。
  y: Sorry. Sorry! I've said sorry to it. | 죄송해요. 죄송해요! 차한테 사과했어요. | Perdón. ¡Perdón! Le he pedido perdón al coche. | 對不起。對不起！我跟車子道歉了。
end
y: The attendant's come over. He says I can have bay fourteen as long as I like, and he's put a cone out. | 관리인 아저씨가 왔어요. 14번 칸은 원하는 만큼 써도 된대요. 고깔도 세워 주셨어요. | Ha venido el encargado. Dice que puedo quedarme la plaza catorce todo el tiempo que quiera, y ha puesto un cono. | 管理員過來了。他說十四號車位我想待多久都行，還幫我擺了一個三角錐。
j: INVITE THAT MAN | 저 아저씨 초대해!! | INVITA A ESE HOMBRE | 邀請那位大叔！！
[Add;attendant]
[MSG;y1_3_2_1_j]
[MSG;y1_3_2_2_y]

room 3 at=19:00 with=g,j,y checkpoint=yb
title Bay fourteen | 14번 칸 | La plaza catorce | 十四號車位
[Bgm;y]
in you
g: he still there | 아직 거기 있어? | sigue ahí | 他還在那
j: five hours. I've had to land TWICE | 다섯 시간째. 나 두 번이나 착륙했어!! | cinco horas. he tenido que aterrizar DOS VECES | 五個小時了。我已經降落兩次了！！
y: I'm all right. The attendant's lent me his stool. I've been telling people where the beans were. | 전 멀쩡해요. 관리인 아저씨가 의자를 빌려주셨어요. 사람들한테 콩이 어디 있었는지 알려 주고 있었어요. | Estoy tranquilo. El encargado me ha prestado su taburete. Le he ido contando a la gente dónde estaban las judías. | 我還好。管理員借我他的凳子。我一直在跟路人說豆子以前種在哪。
y: I keep thinking I should come home and be normal. Everyone's been put to such trouble. | 이제 그만 돌아가서 평소처럼 지내야 할 것 같아요. 다들 저 때문에 고생하셨잖아요. | No dejo de pensar que debería volver a casa y ser normal. Os he causado a todos tantas molestias. | 我一直覺得該回家，恢復正常了。大家都為我忙了好久。
? Stay until you're done. We're not going anywhere. | 다 될 때까지 있어요. 우린 아무 데도 안 가요. | Quédate hasta que acabes. No nos vamos a ninguna parte. | 待到你好了為止。我們哪裡都不會去。 +6y
  g: we're really not | 진짜 안 감 | de verdad que no | 真的不會
  j: I physically can't, I'm out of gas | 나는 가고 싶어도 못 가, 가스가 떨어졌거든!! | yo es que no puedo, me he quedado sin gas | 我是真的走不了，瓦斯用完了！！
? Come home. We'll never mention it again. | 돌아와요. 다시는 이 얘기 안 할게요. | Vuelve a casa. No volveremos a mencionarlo. | 回來吧。我們再也不提這件事。 +3yb
  y: That does sound restful. | 그거 참 편하겠네요. | Eso suena muy descansado. | 聽起來真輕鬆。
? What time does it shut? | 거기 몇 시에 닫아요? | ¿A qué hora cierra? | 那裡幾點關？
  y: Nine, but he says he's lost the key on purpose. | 아홉 시인데, 아저씨가 일부러 열쇠를 잃어버렸대요. | A las nueve, pero dice que ha perdido la llave a propósito. | 九點，但他說他故意把鑰匙弄丟了。
end
y: There's a bit of old wall behind the ticket machine. I've been not looking at it since two o'clock. | 정산기 뒤에 오래된 담장이 조금 남아 있어요. 두 시부터 계속 안 쳐다보고 있었어요. | Detrás de la máquina de tiques hay un trozo de muro viejo. Llevo sin mirarlo desde las dos. | 繳費機後面還留著一小段舊牆。我從兩點開始就一直沒去看它。
y: If it's ours, it'll have a P on it, low down. And then all this really happened, and to me. | 우리 담이면 아래쪽에 P가 새겨져 있을 거예요. 그러면 이 모든 게 진짜 있었던 일이 되는 거예요. 저한테요. | Si es el nuestro, tendrá una P, abajo del todo. Y entonces todo esto pasó de verdad, y me pasó a mí. | 如果是我們家的，下面會有個 P。那這一切就真的發生過了，而且是發生在我身上。
? Go and look. I'm in your pocket. | 가서 봐요. 제가 주머니 속에 있잖아요. | Ve a mirar. Estoy en tu bolsillo. | 去看吧。我就在你口袋裡。 +6y
  y: Yes. You're a bit warm, actually. It's nice. | 네. 사실 좀 따끈하네요. 좋아요. | Sí. Das calorcito, la verdad. Se agradece. | 嗯。其實你有點暖暖的。很舒服。
? Leave it. Then it needn't have. | 그냥 둬요. 그러면 없었던 일이 될 수도 있잖아요. | Déjalo. Así no tiene por qué haber pasado. | 別管它了。那就可以當作沒發生過。 +3yb
  y: No. It needn't, need it? | 그렇죠. 없었던 일이어도 되는 거죠? | No. No tiene por qué, ¿verdad? | 對。可以當作沒發生過，對吧？
? It's getting dark. | 날이 저물어요. | Está oscureciendo. | 天快黑了。
  y: It is, rather. | 그러네요, 꽤. | Sí, bastante. | 是啊，挺黑了。
end
m: The pressure at Orchard Lane is changing. | 과수원길의 기압이 변하고 있습니다. | La presión en la calle del Huerto está cambiando. | 果園巷的氣壓正在變化。
[MSG;y1_3_3_3_j]

room 4 at=19:00 group=PELLARO1_3_GOOD story-with=y
story The wall | 담장 | El muro | 那面牆
[Bgm;y_sad]
[Bg;car_park]
> He goes round behind the ticket machine, and gets down on his knees in his good trousers. | 그는 정산기 뒤로 돌아가, 아끼는 바지를 입은 채 무릎을 꿇는다. | Rodea la máquina de tiques y se arrodilla con sus pantalones buenos. | 他繞到繳費機後面，穿著那條體面的褲子跪了下來。
y: There's a P. It's backwards. I'd forgotten I did them backwards. | P가 있어요. 거꾸로예요. 제가 P를 거꾸로 썼다는 걸 잊고 있었어요. | Hay una P. Está al revés. Había olvidado que las hacía al revés. | 有個 P。是反的。我都忘了我以前都把 P 寫反。
y: And there's something growing out of the bottom of the wall. Somebody's been strimming it for years, and it keeps coming back. | 그리고 담장 밑에서 뭔가 자라고 있어요. 누가 몇 년째 예초기로 깎았는데도 자꾸 다시 올라오나 봐요. | Y algo está creciendo al pie del muro. Alguien lleva años cortándolo con la desbrozadora, y vuelve a salir. | 牆腳還長出了什麼東西。有人這幾年一直用割草機除掉它，它卻一直長回來。
[Bg;plum_shoot]
> It is a foot high, with seven leaves. He turns one over, very lightly. | 한 뼘 남짓한 키에 잎이 일곱 장. 그는 잎 하나를 아주 살며시 뒤집어 본다. | Mide un palmo y tiene siete hojas. Él le da la vuelta a una, muy suavemente. | 它約一尺高，長了七片葉子。他非常輕地翻過其中一片。
y: Plums sucker, you know. You can cut down the tree and tar the whole garden, and the root just goes along in the dark until it finds a crack. | 자두나무는 뿌리에서 새순이 나요. 나무를 베고 밭을 전부 아스팔트로 덮어도, 뿌리는 어둠 속을 계속 뻗어 나가요. 틈새를 찾을 때까지요. | Los ciruelos echan brotes de raíz, ¿sabes? Puedes talar el árbol y asfaltar todo el huerto, y la raíz sigue avanzando a oscuras hasta que encuentra una grieta. | 李子樹會從根長出新芽喔。就算砍了樹，把整個菜園鋪上柏油，根還是會在黑暗裡一路延伸，直到找到一道裂縫。
y: It never said it was fine. It just kept coming up. | 얘는 괜찮다고 한 적이 없어요. 그냥 계속 올라왔을 뿐이에요. | Nunca dijo que estaba bien. Simplemente siguió brotando. | 它從來沒說過自己沒事。它只是一直冒出來。
[SFX;drizzle]
> Mizzle comes down low and waters it. After a while it moves over a little, and waters Pellaro. | 미즐이 낮게 내려와 새순에 비를 뿌린다. 잠시 뒤, 조금 옆으로 옮겨 가 펠라로에게도 비를 뿌린다. | Mizzle baja y lo riega. Al cabo de un rato se aparta un poco y riega a Pellaro. | 濛濛降得低低的，為新芽灑水。過了一會兒，它稍微挪了挪，也為佩拉羅灑水。
y: I handed you in, didn't I? I carried you all the way there in a jam jar. | 제가 너를 맡겼었지? 잼 병에 담아서 거기까지 들고 갔었어. | Te entregué yo, ¿verdad? Te llevé hasta allí en un tarro de mermelada. | 是我把你交出去的，對吧？我把你裝在果醬罐裡，一路捧過去。
y: I can't say the word yet. But I know you now. Hello. | 아직 그 말은 못 하겠어. 그래도 이제 너를 알아. 안녕. | Aún no puedo decir la palabra. Pero ya te conozco. Hola. | 那個字我還說不出口。但我現在認得你了。你好。

calls y13r download=y

call 1_11_y
? Hello, Pellaro. | 여보세요, 펠라로. | Hola, Pellaro. | 喂，佩拉羅。
  y: Oh! Hello. I thought I'd get the barometer. | 앗! 여보세요. 기압계가 받을 줄 알았어요. | ¡Oh! Hola. Creía que me saldría el barómetro. | 啊！喂。我以為會是氣壓計接。
? You rang? | 전화했어요? | ¿Me has llamado? | 你打來了？
  y: I did. I was relieved when you didn't answer, and then I was sorry. | 네. 안 받으셔서 안심했는데, 그러고 나니 아쉬웠어요. | Sí. Me alivió que no contestaras, y luego me dio pena. | 嗯。你沒接的時候我鬆了口氣，然後又覺得可惜。
end
y: I'm at the end of the road. One way's the gasworks, and the other's the way I don't go. | 길 끝에 와 있어요. 한쪽은 가스 공장이고, 다른 쪽은 제가 안 가는 길이에요. | Estoy al final de la calle. Por un lado, la fábrica de gas, y por el otro, el camino que no tomo nunca. | 我在路的盡頭。一邊是煤氣廠，另一邊是我從來不走的路。
y: Would you just stay on while I turn the corner? You needn't say anything clever. | 모퉁이를 돌 동안만 전화 끊지 말아 줄래요? 멋진 말은 안 해도 돼요. | ¿Te quedas al teléfono mientras doblo la esquina? No hace falta que digas nada ingenioso. | 我轉過那個街角的時候，你可以先別掛嗎？不用說什麼聰明話。
? Left foot. | 왼발. | Pie izquierdo. | 左腳。
  y: Left foot. That's good, that's very practical. | 왼발. 좋네요, 아주 실용적이에요. | Pie izquierdo. Muy bien, muy práctico. | 左腳。很好，非常實用。
? Something clever. | 멋진 말. | Algo ingenioso. | 聰明話。
  y: Oh, don't make me laugh, I'll drop the wheelbarrow. | 아, 웃기지 마요. 외바퀴 수레 놓치겠어요. | Ay, no me hagas reír, que se me cae la carretilla. | 啊，別逗我笑，我手推車要翻了。
end
y: There. I've turned it. It was only a corner. It's had its railings painted. | 됐어요. 돌았어요. 그냥 모퉁이였네요. 난간에 새로 칠을 했더라고요. | Ya está. La he doblado. Solo era una esquina. Le han pintado la barandilla. | 好了。我轉過來了。只是個街角而已。欄杆還重新漆過了。

texts text_message

text y1_3_3_1_y
y: I'm sitting in a car park. It's going better than that sounds. | 주차장에 앉아 있어요. 말로 들으면 이상해도, 생각보다 괜찮아요. | Estoy sentado en un aparcamiento. Va mejor de lo que suena. | 我坐在停車場裡。實際情況比聽起來好。

text y1_3_3_2_g
g: he kept checking his pocket | 계속 주머니를 확인하더라 | no paraba de mirarse el bolsillo | 他一直在摸口袋
g: for you | 너 있나 보려고 | por ti | 確認你在不在

texts text_message_mc_answered

text y1_3_1_1_s
s: Dear {0}, Pellaro's leave is approved, stamped and filed. In the margin I have also written "Good lad". That is not a recognised endorsement. Regards, Corvin. | {0} 님께. 펠라로의 휴가는 승인하고 날인하여 철해 두었습니다. 여백에는 "장하네"라고도 적었습니다. 규정에 있는 결재 문구는 아닙니다. 코르빈 드림. | A la atención de {0}: el permiso de Pellaro queda aprobado, sellado y archivado. En el margen he escrito además «Bien hecho, muchacho». No es una anotación reglamentaria. Atentamente, Corvin. | {0}台鑒：佩拉羅的假單已核准、蓋章並歸檔。我另在空白處寫了「好孩子」。這並非規定的批註用語。柯爾文敬上。

text y1_3_1_2_h
h: The forecast for Orchard Lane, revised: blizzards, frogs, and one brave man in a straw hat. Two of those I am quite sure of. | 과수원길 예보를 고치마. 눈보라, 개구리, 그리고 밀짚모자를 쓴 용감한 사내 하나. 그중 둘은 틀림없단다. | Pronóstico corregido para la calle del Huerto: ventisca, ranas y un hombre valiente con sombrero de paja. De dos de esas cosas estoy segurísima. | 果園巷預報修正：暴風雪、青蛙，外加一位戴草帽的勇敢男子。其中兩項我非常有把握。

text y1_3_2_1_j
j: got a photo of bay fourteen from up here | 위에서 14번 칸 사진 찍었어 | he sacado una foto de la plaza catorce desde aquí arriba | 我從上面拍了十四號車位
j: it's just a car park. it's the most important car park in the WORLD | 그냥 주차장이야. 세상에서 제일 중요한 주차장!! | solo es un aparcamiento. es el aparcamiento más importante del MUNDO | 就只是個停車場。是全世界最重要的停車場！！

text y1_3_2_2_y
y: The attendant's brought me tea from his hut. It's got three sugars in. I didn't say anything to him. I'm saying it now, to you, so that counts. | 관리인 아저씨가 초소에서 차를 갖다주셨어요. 설탕이 세 개나 들었어요. 아저씨한테는 아무 말 못 했어요. 지금 당신한테 말하는 거니까, 이걸로 친 걸로 해요. | El encargado me ha traído un té de su caseta. Lleva tres de azúcar. A él no le he dicho nada. Te lo digo ahora a ti, así que cuenta. | 管理員從他的小亭子端了杯茶給我。加了三顆糖。我沒跟他說什麼。現在跟你說了，這樣就算數了吧。

text y1_3_3_3_j
j: dropped him a flask from the balloon. it BOUNCED | 열기구에서 보온병 떨어뜨려 줬어. 통통 튀었어!! | le he tirado un termo desde el globo. ha REBOTADO | 我從熱氣球上丟了一個保溫瓶給他。它彈起來了！！
j: it's fine, it's a good flask | 괜찮아, 튼튼한 보온병이야 | tranquilidad, es un termo de los buenos | 沒事，是個好保溫瓶
