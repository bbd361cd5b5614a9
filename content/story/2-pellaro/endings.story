ending b1
Under glass | 유리 아래 | Bajo cristal | 玻璃罩下
[Bg;car_park]
> He looks at the ticket machine for a long moment. Then he gives back the stool. | 그는 한참 동안 주차권 발매기를 바라본다. 그러고는 걸상을 돌려준다. | Mira la máquina de tiques durante un largo rato. Luego devuelve el taburete. | 他盯著繳費機看了很久。然後把凳子還了回去。
y: You're right. You always know what'll upset me. I don't know how I managed before. | 당신 말이 맞아요. 뭐가 절 속상하게 할지 늘 아시네요. 전에는 어떻게 지냈나 몰라요. | Tienes razón. Siempre sabes lo que me va a disgustar. No sé cómo me las apañaba antes. | 你說得對。你總是知道什麼會讓我難過。真不知道以前我是怎麼過的。
[Bg;greenhouse]
> He stays in the greenhouse after that. You read his letters first, and tell him which ones are safe. | 그 뒤로 그는 온실에만 머문다. 당신이 그의 편지를 먼저 읽고, 어떤 게 괜찮은지 알려 준다. | Desde entonces no sale del invernadero. Tú lees sus cartas primero y le dices cuáles son seguras. | 從那之後，他就待在溫室裡。他的信都由你先看，再告訴他哪些可以讀。
y: \std\y\0\0\m It's ever so still in here. Was there a party? No, don't tell me. | \std\y\0\0\m 여긴 정말 고요해요. 파티가 있었나요? 아뇨, 말하지 마세요. | \std\y\0\0\m Aquí dentro hay muchísima calma. ¿Hubo una fiesta? No, no me lo digas. | \std\y\0\0\m 這裡好安靜。有過派對嗎？不，別告訴我。
> \dis\y Things grown under glass come up tall and pale, and have to be tied to a stick. He is very grateful to the stick. | \dis\y 유리 아래서 자란 것들은 키만 크고 창백해서, 막대기에 묶어 줘야 한다. 그는 막대기에게 무척 고마워한다. | \dis\y Lo que crece bajo cristal sale alto y pálido, y hay que atarlo a una caña. Él le está muy agradecido a la caña. | \dis\y 在玻璃罩下長大的東西又高又蒼白，得綁在支架上。他非常感謝那根支架。
[Bg;harbour]
m: \std\m\0\0\m Item 4471 left on the Turning Wind. The Keeper asked that nobody mention it. | \std\m\0\0\m 4471번 물품은 돌이바람을 타고 떠났습니다. 보호자님께서 아무도 이 일을 언급하지 말아 달라고 요청하셨습니다. | \std\m\0\0\m El objeto 4471 partió con el Viento de Vuelta. La custodia pidió que nadie lo mencionara. | \std\m\0\0\m 4471號物品已隨回轉風離去。保管員要求任何人都不要提起此事。

ending b1r
Very well, thank you | 네, 잘 지내요 | Muy bien, gracias | 我很好，謝謝
[Bg;car_park]
> He takes out his phone to tell somebody that he is frightened, and looks at your name, and does not feel that he knows you well enough. | 그는 무섭다고 누군가에게 말하려고 전화기를 꺼내 당신 이름을 바라보다가, 그럴 만큼 가까운 사이는 아니라고 느낀다. | Saca el teléfono para decirle a alguien que tiene miedo, mira tu nombre, y siente que no te conoce lo bastante. | 他拿出手機，想告訴誰他很害怕。他看著你的名字，覺得自己跟你還沒熟到那個地步。
y: I won't bother with the wall. It's probably a different wall. | 담장은 됐어요. 아마 다른 담장일 거예요. | No me molestaré con el muro. Seguramente sea otro muro. | 牆就算了。八成是別道牆了。
> He pays for five hours in bay fourteen, although the attendant begs him not to. | 주차 관리인이 제발 그러지 말라고 애원하는데도, 그는 14번 칸에 다섯 시간 요금을 낸다. | Paga cinco horas en la plaza catorce, aunque el guardacoches le suplica que no lo haga. | 停車場管理員求他不要，他還是在十四號車位付了五小時的錢。
[Bg;greenhouse]
y: \std\y\0\0\m Thanks for all your help this week, Keeper. I'm fine. | \std\y\0\0\m 이번 주에 도와줘서 고마웠어요, 보호자님. 전 괜찮아요. | \std\y\0\0\m Gracias por toda tu ayuda esta semana. Estoy bien. | \std\y\0\0\m 這週謝謝你的幫忙，保管員。我沒事。
[SFX;drizzle]
> It rains in your kitchen for four days. Then the wind turns, and it stops. | 당신의 부엌에 나흘 동안 비가 내린다. 그러다 바람이 방향을 바꾸고, 비가 그친다. | Llueve en tu cocina durante cuatro días. Luego el viento gira, y para. | 你家廚房下了四天雨。然後風轉向，雨停了。

ending b2
A small thunder | 작은 천둥 | Un trueno pequeño | 一聲小小的雷
[Bg;office]
> At one minute to nine, the bell over the counter rings. | 아홉 시 일 분 전, 창구 위의 종이 울린다. | A las nueve menos un minuto, suena la campanilla del mostrador. | 九點差一分，櫃檯上方的鈴響了。
y: \std\y\0\0\l One thunder, please. And a wheelbarrow, and a car park, and a biscuit. You'd better have the whole week. | \std\y\0\0\l 천둥 하나 맡길게요. 외바퀴 수레랑, 주차장이랑, 비스킷도요. 아예 이번 주를 통째로 가져가세요. | \std\y\0\0\l Un trueno, por favor. Y una carretilla, y un aparcamiento, y una galleta. Mejor quédese con la semana entera. | \std\y\0\0\l 請收下一聲雷。還有一台手推車、一座停車場，和一塊餅乾。乾脆整個星期都收走吧。
s: \std\s\0\0\r Pellaro, I beg you. Be angry with me. I have been looking forward to it for so long. | \std\s\0\0\r 펠라로, 부탁일세. 내게 화를 내 주게. 그날을 얼마나 오래 기다렸는지 모른다네. | \std\s\0\0\r Pellaro, se lo ruego. Enfádese conmigo. Llevo tanto tiempo esperándolo. | \std\s\0\0\r 佩拉羅，我求你。對我發脾氣吧。我期待這一刻好久了。
y: \dis\s\y The Keeper liked me better before. Could you use the ruler? | \dis\s\y 보호자님은 예전의 저를 더 좋아하셨어요. 자를 대고 찢어 주실래요? | \dis\s\y A la custodia yo le gustaba más antes. ¿Podría usar la regla? | \dis\s\y 保管員比較喜歡以前的我。可以用尺嗎？
[Bg;greenhouse]
> In the morning he is gluing flowerpots, and humming. | 아침이 되자 그는 흥얼거리며 화분을 붙이고 있다. | Por la mañana está pegando macetas, y tarareando. | 早上，他一邊哼歌，一邊黏花盆。
y: \std\y\0\0\m Hello! You must be the new Keeper. Sorry about the mess. I can't think who'd do such a thing. | \std\y\0\0\m 안녕하세요! 새로 오신 보호자님이시죠. 어질러져 있어서 죄송해요. 누가 이런 짓을 했는지 모르겠네요. | \std\y\0\0\m ¡Hola! Tú debes de ser la nueva custodia. Perdona el desorden. No se me ocurre quién habrá hecho algo así. | \std\y\0\0\m 你好！你一定是新來的保管員吧。不好意思，這裡很亂。真想不到是誰幹的。

ending b3
The Keeper's cloud | 보호자의 구름 | La nube de la custodia | 保管員的雲
[Bg;lamp_room]
> The programme has your name in it. You say the words beautifully, and everybody claps, and Pellaro claps the longest. | 순서지에 당신 이름이 올라 있다. 당신은 그 말을 아름답게 해내고, 모두가 박수를 치고, 펠라로가 가장 오래 박수를 친다. | Tu nombre aparece en el programa. Dices las palabras de maravilla, todos aplauden, y Pellaro es el que más tiempo aplaude. | 節目單上印著你的名字。你把那段話說得很動人，大家都鼓掌，佩拉羅拍得最久。
s: \std\s\0\0\m \dis\s\ven Claimed. It is quite legal. | \std\s\0\0\m \dis\s\ven 주인이 찾아갔습니다. 완전히 합법입니다. | \std\s\0\0\m \dis\s\ven Reclamada. Es del todo legal. | \std\s\0\0\m \dis\s\ven 已認領。完全合法。
[Bg;kitchen]
> Mizzle lives on top of your cupboard. It has nobody to draw on, so it never rains again, but it keeps the dust off. | 미즐은 당신 찬장 위에서 산다. 힘을 얻을 사람이 없어서 다시는 비를 내리지 않지만, 먼지는 막아 준다. | Mizzle vive encima de tu armario. No tiene de quién nutrirse, así que no vuelve a llover nunca, pero mantiene el polvo a raya. | 濛濛住在你的櫥櫃頂上。它沒有人可以汲取，所以再也不下雨了，但能擋擋灰塵。
y: \std\y\0\0\m I brought you some leeks. Is that your cloud? It's a dear little thing. Whatever happened to you, to make it? | \std\y\0\0\m 대파 좀 가져왔어요. 저게 당신 구름이에요? 참 귀엽네요. 대체 무슨 일이 있었길래 저런 게 생겼어요? | \std\y\0\0\m Te he traído unos puerros. ¿Esa es tu nube? Qué cosita más mona. ¿Qué te pasó para que saliera? | \std\y\0\0\m 我帶了些韭蔥給你。那是你的雲嗎？好可愛。你是經歷了什麼，才有了它？
> On shelf ninety, ten minutes of sun go on waiting for after. | 구십 번 선반에서는, 십 분어치의 햇살이 여전히 '나중'을 기다린다. | En el estante noventa, diez minutos de sol siguen esperando a «después». | 在九十號架上，十分鐘的陽光還在等著「之後」。

ending b2r
Left blank | 빈칸 | En blanco | 留白
[Bg;office]
y: \std\y\0\0\m Leave it blank for now, Mr Corvin. I'll see how I feel on the night. | \std\y\0\0\m 일단 비워 두세요, 코르빈 씨. 그날 밤에 기분 봐서 할게요. | \std\y\0\0\m Déjelo en blanco por ahora, señor Corvin. Ya veré cómo me siento esa noche. | \std\y\0\0\m 先空著吧，柯爾文先生。我當天晚上再看看心情。
> \dis\y He had thought that there would be one face to look at while he said it. But you have been so busy, and he does not like to ask. | \dis\y 그 말을 할 때 바라볼 얼굴 하나쯤은 있을 줄 알았다. 하지만 당신은 너무 바빴고, 그는 부탁하는 걸 어려워한다. | \dis\y Había pensado que tendría una cara a la que mirar mientras lo decía. Pero has tenido tanto que hacer, y a él no le gusta pedir. | \dis\y 他原以為說那句話時，會有一張臉可以看著。但你一直那麼忙，他又不好意思開口。
[Bg;lamp_room]
s: \std\s\0\0\m Item 4471. Does anybody here present claim it? | \std\s\0\0\m 4471번 물품. 이 자리에 계신 분 중 주인이 계십니까? | \std\s\0\0\m Objeto 4471. ¿Alguno de los presentes lo reclama? | \std\s\0\0\m 4471號物品。在場有人認領嗎？
> \dis\s\ven A straw hat moves, and is only being straightened. | \dis\s\ven 밀짚모자 하나가 움직이지만, 고쳐 쓰는 것뿐이다. | \dis\s\ven Un sombrero de paja se mueve, pero solo lo están enderezando. | \dis\s\ven 一頂草帽動了一下，只是被扶正而已。
[Bg;harbour]
y: \std\y\0\0\m Wait here, I said. I should have said how long. | \std\y\0\0\m 여기서 기다리라고 했었죠. 얼마나 기다리라는지도 말했어야 했는데. | \std\y\0\0\m Espera aquí, le dije. Tendría que haberle dicho cuánto. | \std\y\0\0\m 我說過「在這裡等」。我應該說要等多久的。
> He keeps the plum shoot. It does quite well, considering. | 그는 자두나무 새순을 간직한다. 그런 것치고는 꽤 잘 자란다. | Conserva el brote de ciruelo. Para lo que ha pasado, crece bastante bien. | 他留下了那株李子苗。考慮到一切，它長得還算不錯。

ending normal
Not enough chairs filled | 다 채우지 못한 의자 | Sillas vacías | 沒坐滿的椅子
[Bg;lamp_room]
> Corvin counts the guests twice, and then counts Holmwyck, and then takes off his glasses. | 코르빈은 손님을 두 번 세고, 홈윅까지 센 다음, 안경을 벗는다. | Corvin cuenta a los invitados dos veces, luego cuenta a Holmwyck, y luego se quita las gafas. | 柯爾文把賓客數了兩遍，又把霍姆威克算進去，然後摘下了眼鏡。
s: \std\s\0\0\l We have not ten witnesses. I am so sorry. It cannot go in the ledger. | \std\s\0\0\l 증인이 열 명이 안 됩니다. 정말 죄송합니다. 장부에 올릴 수가 없습니다. | \std\s\0\0\l No tenemos diez testigos. Lo siento muchísimo. No puede constar en el registro. | \std\s\0\0\l 見證人不到十位。非常抱歉。這無法記入帳本。
y: \std\y\0\0\r That's all right. No, it isn't. But I'm going to say it anyway. | \std\y\0\0\r 괜찮아요. 아뇨, 안 괜찮아요. 그래도 말할 거예요. | \std\y\0\0\r No pasa nada. No, sí que pasa. Pero voy a decirlo de todos modos. | \std\y\0\0\r 沒關係。不，有關係。但我還是要說。
y: \dis\s\y It's mine. It's the day they sold Gran's garden, and I wasn't fine, and it's mine. | \dis\s\y 제 거예요. 할머니 정원이 팔린 날이고, 전 괜찮지 않았어요. 그리고 이건 제 거예요. | \dis\s\y Es mía. Es el día que vendieron el jardín de la abuela, y yo no estaba bien, y es mía. | \dis\s\y 它是我的。那是奶奶的花園被賣掉的那天，我一點也不好，它是我的。
[Bg;harbour]
> At midnight he carries it to the end of the harbour wall himself, and holds up the hat, and the Turning Wind lifts it out. | 자정, 그는 직접 구름을 안고 항구 방파제 끝까지 가서 모자를 들어 올린다. 돌이바람이 구름을 꺼내 데려간다. | A medianoche la lleva él mismo hasta el final del espigón, alza el sombrero, y el Viento de Vuelta se la lleva. | 午夜，他親自把它帶到港口防波堤的盡頭，舉起帽子，回轉風便將它帶走了。
y: \std\y\0\0\m \dis\y Don't wait this time. Go and see things. I've got the day now, I'll keep it for both of us. | \std\y\0\0\m \dis\y 이번엔 기다리지 마. 가서 이것저것 구경해. 그날은 이제 내가 가졌으니까, 우리 둘 몫으로 간직할게. | \std\y\0\0\m \dis\y Esta vez no esperes. Ve a ver mundo. Ahora el día lo tengo yo; lo guardaré por los dos. | \std\y\0\0\m \dis\y 這次別等了。去看看世界吧。那一天現在在我這裡，我會替我們倆好好保存。
[Bg;plum_shoot]
> He cries for most of a week, and is much better for it. In April a postcard comes from a farm on the mainland, where a very small cloud is doing the rows. | 그는 일주일 가까이 울고, 그 덕에 훨씬 나아진다. 사월, 본토의 한 농장에서 엽서가 온다. 아주 작은 구름 하나가 밭고랑마다 비를 뿌리고 있다고. | Llora casi toda una semana, y le sienta muy bien. En abril llega una postal de una granja del continente, donde una nube muy pequeña riega los surcos. | 他哭了將近一個星期，哭完好多了。四月，對岸本土的一座農場寄來明信片，說有一朵很小的雲在幫忙澆田壟。
y: It goes on six feet past the end, they say. Shall we take the ferry on Sunday? I'd like to. That's me wanting something. | 밭 끝에서 2미터나 더 뿌린대요. 일요일에 연락선 타고 가 볼래요? 저는 가고 싶어요. 제가 뭔가를 원하는 거예요. | Dicen que sigue dos metros más allá del final. ¿Cogemos el ferri el domingo? Me gustaría. Eso soy yo queriendo algo. | 聽說它還多澆了兩公尺，超出田尾。星期天我們搭渡輪去看看好嗎？我想去。這是我在想要某樣東西喔。

# The game plays section 1 of this script straight after section 0.
ending good file=yge_new continued
Claiming Night | 찾아가는 밤 | La Noche de Reclamos | 認領之夜
[Bg;lamp_room]
> There are people on every stair of the lighthouse, and all of them are holding buns. The twins have brought cards, in case. | 등대 계단마다 사람들이 서 있고, 모두 손에 빵을 들고 있다. 쌍둥이는 혹시 몰라 카드를 챙겨 왔다. | Hay gente en cada escalón del faro, y todos sostienen un bollo. Los gemelos han traído cartas, por si acaso. | 燈塔的每一階樓梯上都站著人，每個人手裡都拿著麵包。那對雙胞胎以防萬一，帶了撲克牌。
s: \std\s\0\0\l Item 4471. One rain, warm, late August. Does anybody here present claim it? | \std\s\0\0\l 4471번 물품. 비 한 차례, 따뜻함, 팔월 말. 이 자리에 계신 분 중 주인이 계십니까? | \std\s\0\0\l Objeto 4471. Una lluvia, templada, finales de agosto. ¿Alguno de los presentes la reclama? | \std\s\0\0\l 4471號物品。雨一場，溫暖，八月下旬。在場有人認領嗎？
> Nobody breathes. Then a straw hat comes slowly off, with almost nothing in it. | 아무도 숨을 쉬지 않는다. 그때 밀짚모자 하나가 천천히 벗겨진다. 안에는 거의 아무것도 없다. | Nadie respira. Entonces alguien se quita despacio un sombrero de paja, casi vacío. | 沒有人敢呼吸。接著，一頂草帽緩緩摘下，裡面幾乎空無一物。
y: \std\y\0\0\r It's mine. Sorry. No, I'm not sorry. It's mine. | \std\y\0\0\r 제 거예요. 죄송해요. 아뇨, 안 죄송해요. 제 거예요. | \std\y\0\0\r Es mía. Perdón. No, no pido perdón. Es mía. | \std\y\0\0\r 它是我的。對不起。不，我不道歉。它是我的。
y: It was the day they sold Gran's garden, and I said I was fine. | 할머니 정원이 팔린 날이었어요. 그리고 전 괜찮다고 했어요. | Era el día que vendieron el jardín de la abuela, y dije que estaba bien. | 那是奶奶的花園被賣掉的那天，我說我沒事。
y: \exp\y\0\2 I wasn't. I loved it there, and I wanted to stay. I wanted to scream the street down. | \exp\y\0\2 괜찮지 않았어요. 거기가 정말 좋았고, 계속 있고 싶었어요. 온 동네가 떠나가라 소리 지르고 싶었어요. | \exp\y\0\2 No lo estaba. Me encantaba aquel sitio, y quería quedarme. Quería gritar hasta echar la calle abajo. | \exp\y\0\2 我一點都不好。我好愛那裡，我想留下來。我想大叫，叫到整條街都聽見。
y: \exp\y\0\1 I told it to wait, and it waited. So I'd like to take it home now, please. | \exp\y\0\1 기다리라고 했더니 기다려 줬어요. 그러니 이제 데려가고 싶어요. 부탁드려요. | \exp\y\0\1 Le dije que esperara, y esperó. Así que ahora me gustaría llevármela a casa, por favor. | \exp\y\0\1 我叫它等，它就等了。所以現在我想帶它回家，拜託了。
[SFX;drizzle]
> The hat fills, and brims, and Mizzle goes up out of it as big as a sofa. It rains on the doctor, the beekeeper and the man who put up the sign. Nobody opens an umbrella, not even the mender. | 모자가 차오르고, 넘쳐흐르더니, 미즐이 소파만큼 커져서 솟아오른다. 의사에게도, 양봉가에게도, 팻말을 달았던 남자에게도 비가 내린다. 아무도 우산을 펴지 않는다. 우산 수리공조차도. | El sombrero se llena, rebosa, y Mizzle sale de él, grande como un sofá. Llueve sobre el médico, la apicultora y el hombre que colgó el cartel. Nadie abre un paraguas, ni siquiera la paragüera. | 帽子滿了，溢了出來，濛濛從裡頭升起，大得像張沙發。雨落在醫生、養蜂人，和當年掛牌子的那個男人身上。沒有人撐傘，連修傘匠也沒有。
s: \exp\s\0\2 Page 212. I believe that you will find it in order. | \exp\s\0\2 212쪽입니다. 이상 없을 겁니다. | \exp\s\0\2 Página 212. Creo que la encontrará en orden. | \exp\s\0\2 第212頁。我相信您會發現一切無誤。
g: now? | 지금? | ¿ya? | 現在？
y: \dis\s\y Now. It's after. | \dis\s\y 지금요. 이제 '나중'이에요. | \dis\s\y Ya. Ya es después. | \dis\s\y 現在。已經是「之後」了。
[Bg;pellaro_rain]
> Drav unscrews a piccalilli jar. It is ten past five on an August afternoon, all the way up the stairs, and it smells of plums. | 드라브가 피클 병 뚜껑을 돌려 연다. 계단 꼭대기까지 팔월 오후 다섯 시 십 분이 번지고, 자두 냄새가 난다. | Drav desenrosca un tarro de encurtidos. Son las cinco y diez de una tarde de agosto, escalera arriba, y huele a ciruelas. | 德拉夫轉開一個醃菜罐。整座樓梯都成了八月午後的五點十分，空氣裡有李子的香味。
h: Rain, then sun. Oh, my dears. I was right. | 비 온 뒤 맑음. 아, 얘들아. 내가 맞혔구나. | Lluvia, y luego sol. Ay, tesoros míos. He acertado. | 先雨後晴。啊，親愛的們。我說中了。

room 1
story
[Bgm;y]
[Bg;lighthouse_night]
> The Turning Wind comes in the night and finds nothing to take. | 밤에 돌이바람이 불어오지만, 가져갈 것이 하나도 없다. | El Viento de Vuelta llega de noche y no encuentra nada que llevarse. | 回轉風在夜裡到來，卻找不到任何東西可帶走。
[Bg;greenhouse]
y: \std\y\0\1\m It sleeps in my hat now. But it keeps looking down the road towards your kitchen. | \std\y\0\1\m 이제 제 모자 속에서 자요. 그래도 자꾸 당신 부엌 쪽 길을 내다봐요. | \std\y\0\1\m Ahora duerme en mi sombrero. Pero no deja de mirar camino abajo, hacia tu cocina. | \std\y\0\1\m 它現在睡在我的帽子裡。可是它老往你家廚房那條路望。
y: \dis\y So do I, a bit. That's what I was going to ask. We wondered if you'd come on Sundays. And the other days. | \dis\y 저도 좀 그래요. 그게 제가 물어보려던 거예요. 일요일마다 와 줄 수 있을까 해서요. 다른 날들도요. | \dis\y Yo también, un poco. Eso es lo que iba a pedirte. Nos preguntábamos si vendrías los domingos. Y los demás días. | \dis\y 我也是，有一點。這就是我想問的。我們在想，你星期天能不能來。還有其他日子。
? Yes. I told you I'd say yes. | 네. 그렇다고 할 거라고 했잖아요. | Sí. Te dije que diría que sí. | 好。我說過我會說好的。
  y: You did. I wanted to hear how it went, though. | 그러셨죠. 그래도 직접 듣고 싶었어요. | Lo dijiste. Pero quería oír cómo sonaba. | 你說過。但我想聽聽實際說出來是什麼感覺。
? Only if I get the big bun. | 큰 빵을 주면요. | Solo si me toca el bollo grande. | 除非大麵包給我。
  y: No. But you can have half, and that's me really trying. | 안 돼요. 그래도 반은 줄게요. 이게 제가 정말 애쓰는 거예요. | No. Pero puedes quedarte la mitad, y eso es que me estoy esforzando de verdad. | 不行。但可以分你一半，這已經是我很努力了。
end
[Bg;plum_shoot]
y: I've planted the plum. It won't fruit for six years, so there's no hurry about leaving. | 자두나무를 심었어요. 육 년은 지나야 열매가 열리니까, 서둘러 떠날 필요 없어요. | He plantado el ciruelo. No dará fruta hasta dentro de seis años, así que no hay prisa por irse. | 我種了李子樹。要六年才會結果，所以不急著走。
> He has dug the hole much too big. You water it, and wait for things to grow until they fit. | 그는 구덩이를 너무 크게 팠다. 당신은 물을 주고, 모든 것이 그 크기만큼 자랄 때까지 기다린다. | Ha cavado el hoyo demasiado grande. Tú lo riegas, y esperas a que las cosas crezcan hasta llenarlo. | 他把洞挖得太大了。你澆了水，等著一切長到剛好填滿。
[PlayGoodEndingMovie;y]
[GameOver;good]
