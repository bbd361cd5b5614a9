# In every choice the first answer lets Pellaro feel things, the second spares him, and the third looks away.
route y PELLARO forks=7,8,10

day 5

room 1 at=08:30 with=s,y late=d
title The guest list | 손님 명단 | La lista de invitados | 賓客名單
[Bgm;y]
in you
s: Good morning. The Keeper is seconded to the greenhouse, and the guest list is open. It is at present a very clean list. | 좋은 아침입니다. 보호자님은 온실로 파견되셨고, 손님 명단을 열었습니다. 현재로서는 아주 깨끗한 명단입니다. | Buenos días. La custodia queda destinada al invernadero, y la lista de invitados está abierta. De momento es una lista muy limpia. | 早安。保管員借調至溫室，賓客名單正式開放。目前這份名單非常乾淨。
y: I could ask the beekeeper. Only she's so busy, and I'd hate to be the reason for a bee going without. | 양봉가 분께 여쭤볼 수도 있는데요. 워낙 바쁘시고, 저 때문에 꿀벌 한 마리라도 굶으면 안 되잖아요. | Podría invitar a la apicultora. Solo que está tan ocupada, y no quiero que por mi culpa una abeja se quede sin nada. | 我可以問問養蜂人。只是她那麼忙，我可不想害哪隻蜜蜂餓肚子。
s: Last year's two guests were the Oddle twins. I am told that they had mistaken us for a whist drive. | 작년의 두 손님은 오들 쌍둥이였습니다. 듣자 하니 저희를 카드놀이 모임으로 착각했다더군요. | Los dos invitados del año pasado fueron los gemelos Oddle. Me dicen que nos confundieron con un torneo de cartas. | 去年那兩位客人是奧德爾雙胞胎。據說他們以為這裡是橋牌聚會。
y: They stayed till the end, though. They kept asking who was dealing. | 그래도 끝까지 계셨어요. 누가 패를 돌리냐고 계속 물으시면서요. | Pero se quedaron hasta el final. No paraban de preguntar quién repartía. | 不過他們待到了最後。一直問誰發牌。
? You're allowed to want people to come, Pellaro. | 사람들이 와 주길 바라도 돼요, 펠라로. | Puedes querer que venga gente, Pellaro. | 佩拉羅，你可以希望大家來的。 +6y
  y: Am I? It seems a lot to go about wanting, first thing. | 그래도 돼요? 아침부터 뭘 바라기엔 좀 과한 것 같아서요. | ¿Puedo? Parece mucho querer, a primera hora. | 可以嗎？一大早就想要這麼多，好像太貪心了。
  y: I do, though. I'd like the stairs full. | 그래도 바라긴 해요. 계단이 꽉 찼으면 좋겠어요. | Pero sí que quiero. Me gustaría la escalera llena. | 可是我真的想。我希望樓梯上擠滿人。
? Leave it all to me. You needn't even think about it. | 다 저한테 맡겨요. 생각도 하지 마요. | Déjamelo todo a mí. Ni siquiera tienes que pensarlo. | 全交給我。你連想都不用想。 +3yb
  y: Oh, that's a relief. I'll go and not think about it among the leeks. | 아, 다행이다. 대파밭에 가서 생각 안 하고 있을게요. | Ay, qué alivio. Me voy a no pensarlo entre los puerros. | 啊，那就放心了。我去韭蔥田裡不想這件事。
? Can anybody here play whist? | 여기 카드놀이 할 줄 아는 사람 있어요? | ¿Aquí alguien sabe jugar a las cartas? | 這裡有人會打橋牌嗎？
  s: Holmwyck cheats. | 홈윅 선배님은 속임수를 쓰십니다. | Holmwyck hace trampas. | 霍姆威克會作弊。
end
in d
d: Honk. | 꽥. | Cuac. | 嘎。
s: Holmwyck has licked the stamps. He has also, I regret to say, eaten four. | 홈윅 선배님께서 우표에 침을 발라 주셨습니다. 유감스럽게도 네 장은 드셨고요. | Holmwyck ha lamido los sellos. También, lamento decirlo, se ha comido cuatro. | 霍姆威克舔好了郵票。很遺憾，他也吃掉了四張。
s: The rule is simple. They write, and you answer, three times. Read what they say, for people generally tell you what they need. | 규칙은 간단합니다. 손님이 편지를 쓰면 보호자님이 답장하기를 세 번. 잘 읽어 보십시오. 사람들은 대개 필요한 것을 말해 주니까요. | La norma es sencilla. Ellos escriben y usted responde, tres veces. Lea lo que dicen, pues la gente suele decir lo que necesita. | 規則很簡單。對方來信，您回信，共三回。請細讀內容，因為人通常會說出自己需要什麼。
? Which of them would you most like to see? | 그중에 누가 제일 보고 싶어요? | ¿A quién te gustaría más ver? | 你最想見到誰？ +6y
  y: The beekeeper knew Gran. I cross the road when I see her, but in a friendly way. | 양봉가 분은 할머니를 아셨어요. 그분이 보이면 길을 건너 피하긴 하는데, 다정하게 피해요. | La apicultora conocía a mi abuela. Cuando la veo, me cambio de acera, pero con simpatía. | 養蜂人認識我奶奶。我看到她都會過馬路避開，但是很友善地避開。
? I'll keep away anyone who might upset him. | 펠라로를 속상하게 할 만한 사람은 빼 둘게요. | Dejaré fuera a quien pueda disgustarle. | 會讓他難過的人，我都不請。 +3yb
  s: That is a short way back to the clean list, Keeper. | 그러면 금방 깨끗한 명단으로 돌아갑니다, 보호자님. | Ese es un atajo de vuelta a la lista limpia. | 保管員，這樣很快就回到乾淨的名單了。
? Three letters each. Understood. | 한 사람당 편지 세 통. 알겠습니다. | Tres cartas cada uno. Entendido. | 每人三封信。了解。
  s: You will go far. Not in this Office, which is round. | 크게 되시겠습니다. 이 센터에서는 아니고요. 여긴 둥그니까요. | Llegará lejos. No en esta Oficina, que es redonda. | 您前途無量。不過不是在本處，本處是圓的。
end
[Add;beekeeper]
[Add;twins]
s: Two invitations have gone. Regards, Corvin. | 초대장 두 장이 나갔습니다. 코르빈 드림. | Han salido dos invitaciones. Atentamente, Corvin. | 兩份邀請函已寄出。柯爾文敬上。
[MSG;y1_1_1_1_s]
[MSG;y1_1_1_2_y]

room 2 at=13:00 with=y,j
title The lodger | 하숙생 | La inquilina | 房客
[Bgm;y]
in you
y: I want to be clear that Mizzle's only lodging here in the daytime. It's purely a watering arrangement. | 분명히 말해 두는데, 미즐은 낮에만 여기서 지내는 거예요. 순전히 물 주기 때문이에요. | Quiero dejar claro que Mizzle solo se aloja aquí de día. Es un acuerdo de riego, nada más. | 我要先說清楚，濛濛只有白天住在這裡。純粹是澆水上的安排。
j: he's made it a BED | 침대를 만들어 줬어!! | le ha hecho una CAMA | 他幫它做了一張床！！
y: It's a seed tray. | 모종판이에요. | Es una bandeja de semillero. | 那是育苗盤。
j: it's got a PILLOW | 베개도 있잖아!! | tiene ALMOHADA | 還有枕頭！！
y: [IMG;mizzle_tray]
? You've tucked it in. | 이불까지 덮어 줬네요. | La has arropado. | 你還幫它蓋好被子了。 +6y
  y: The corners were loose. I'd do it for anybody. | 모서리가 들떠 있어서요. 누구한테나 그렇게 해요. | Las esquinas estaban sueltas. Lo haría por cualquiera. | 被角鬆了嘛。換成誰我都會這樣做。
  y: I wouldn't, actually. I've got forty clouds and the rest sleep on a shelf. | 사실 아니에요. 구름이 마흔 개인데 나머지는 다 선반에서 자요. | En realidad, no. Tengo cuarenta nubes y las demás duermen en una balda. | 其實不會。我有四十朵雲，其他的都睡在架子上。
? It's just another stray. Nobody thinks anything of it. | 그냥 길 잃은 날씨 중 하나잖아요. 아무도 신경 안 써요. | Es una extraviada más. A nadie le parece raro. | 它只是另一個走失的天氣。沒人會多想。 +3yb
  y: That's right. Just another stray. Thank you. | 맞아요. 그냥 길 잃은 날씨 중 하나예요. 고마워요. | Eso es. Una extraviada más. Gracias. | 對。只是另一個走失的天氣。謝謝。
  j: ...ok | ...그래 | ...vale | ……好喔
? Is a damp pillow good for it? | 눅눅한 베개가 구름한테 좋아요? | ¿Le sienta bien una almohada húmeda? | 濕枕頭對它好嗎？
  j: is a damp pillow good for ANYONE | 눅눅한 베개가 좋은 사람이 어딨어!! | ¿a quién le sienta bien una almohada húmeda? a NADIE | 濕枕頭對誰好啦！！
end
y: It does an odd thing. Whenever I get to the end of a row, it goes on another six feet and waters the floor. | 이상한 버릇이 있어요. 제가 이랑 끝에 닿을 때마다 2미터쯤 더 가서 바닥에 물을 줘요. | Hace una cosa rara. Cada vez que llego al final de un surco, sigue otros dos metros y riega el suelo. | 它有個怪習慣。每次我走到一畦的盡頭，它都會再往前兩公尺，把地板澆濕。
j: maybe it's bad at rows | 이랑을 잘 못 세나 보지 | igual se le dan mal los surcos | 也許它不太會算畦
y: No, it's very exact. It's as if it learned on a longer garden. | 아뇨, 아주 정확해요. 꼭 더 긴 밭에서 배운 것처럼요. | No, es muy exacta. Es como si hubiera aprendido en un huerto más largo. | 不，它很精準。就像是在更長的菜園裡學會的。
? How long were the rows at your gran's? | 할머니 댁 이랑은 얼마나 길었어요? | ¿Cuánto medían los surcos en casa de tu abuela? | 你奶奶家的畦有多長？ +6y
  y: Thirty-one feet. Mine are twenty-five. | 9미터 반이요. 제 건 7미터 반이고요. | Nueve metros y medio. Los míos, siete y medio. | 九公尺半。我的是七公尺半。
  y: Oh, don't do sums at me, {0}. Not when I'm holding a tray. | 아, 저한테 계산 시키지 마세요, {0} 님. 쟁반 들고 있을 땐요. | Ay, no me hagas cuentas, {0}. No mientras sujeto una bandeja. | 啊，別算給我聽，{0}。我手上還端著盤子呢。
? It's probably a draught. | 아마 외풍 때문일 거예요. | Será una corriente de aire. | 大概是有風吹進來吧。 +3yb
  y: A draught! Yes. I'll put a sausage along the door. | 외풍! 그렇죠. 문틈에 문풍지를 대야겠어요. | ¡Una corriente! Sí. Pondré un burlete en la puerta. | 有風！對。我去門縫塞條擋風條。
? At least the floor is clean. | 그래도 바닥은 깨끗해지네요. | Al menos el suelo queda limpio. | 至少地板很乾淨。
  y: It's coming up in cress. | 바닥에서 새싹이 올라와요. | Le están saliendo berros. | 地板上冒出水芹了。
end
j: ANYWAY I landed on the shepherd again so I invited him. and the laundress. I was wearing her sheets at the time | 아무튼!! 양치기 위에 또 착륙해서 초대했어. 세탁부도. 그때 내가 그 집 이불을 뒤집어쓰고 있었거든 | EN FIN, he vuelto a aterrizar encima del pastor, así que lo he invitado. y a la lavandera. llevaba puestas sus sábanas | 總之！！我又降落在牧羊人身上了，所以就邀了他。還有洗衣婦。我當時正披著她的床單
[Add;shepherd]
[Add;laundress]
[MSG;y1_1_2_1_j]
[MSG;y1_1_2_2_y]

room 3 at=18:00 with=h,g,y
title Lessons in wanting | 바라는 연습 | Clases de querer | 練習想要
[Bgm;y]
in you
h: Pellaro, my barometer, on Claiming Night a person must stand up and say "mine". I have never heard you say it of so much as a sandwich. | 펠라로, 나의 기압계야, 찾아가는 밤에는 일어서서 "내 거"라고 말해야 한단다. 난 네가 샌드위치 하나에도 그 말을 하는 걸 못 들어 봤어. | Pellaro, barómetro mío, en la Noche de Reclamos una persona tiene que ponerse en pie y decir «mío». Nunca te lo he oído decir ni de un bocadillo. | 佩拉羅，我的氣壓計，在認領之夜，一個人得站起來說「我的」。我從沒聽你這樣說過，連三明治都沒有。
y: I don't know who you mean by "a person". | "한 사람"이 누구를 말씀하시는 건지 모르겠네요. | No sé a quién te refieres con «una persona». | 我不知道妳說的「一個人」是指誰。
h: We shall begin with something small. Whose hat is that? | 작은 것부터 시작하자꾸나. 그 모자는 누구 거니? | Empezaremos por algo pequeño. ¿De quién es ese sombrero? | 我們從小東西開始。那頂帽子是誰的？
y: It's the one I generally have the use of. | 대체로 제가 쓰게 되는 모자예요. | Es el que suelo tener en uso. | 是我平常有在使用的那頂。
g: oh dear | 이런 | ay madre | 唉
? Go on. Whose hat? | 어서요. 누구 모자라고요? | Venga. ¿De quién es? | 說嘛。誰的帽子？ +6y
  y: It's m. It's the hat of me. | 제… 제. 저한테 소속된 모자예요. | Es m... Es el sombrero de mí. | 是我……是我這邊的帽子。
  h: Closer! One could hear the furniture moving! | 가까워졌어! 가구 끄는 소리까지 들렸단다! | ¡Más cerca! ¡Se oían crujir los muebles! | 接近了！都聽得到搬家具的聲音了！
? Don't push him, Torvane. | 몰아붙이지 마세요, 토르베인. | No le presione, Torvane. | 托爾雯，別逼他。 +3yb
  h: I have not begun to push. This is leaning. | 아직 몰아붙이지도 않았단다. 이건 살짝 기댄 거야. | Aún no he empezado a presionar. Esto es apoyarse. | 我還沒開始逼呢。這只是輕輕靠一下。
? It's a nice hat, whoever's it is. | 누구 거든 멋진 모자네요. | Sea de quien sea, es un sombrero bonito. | 不管是誰的，都是頂好帽子。
  y: I'll pass that on. | 전해 둘게요. | Se lo diré. | 我會轉告。
end
g: try the last biscuit | 마지막 비스킷으로 해 봐 | prueba con la última galleta | 試試最後一塊餅乾
h: Inspired. There is one biscuit. Drav wants it. Do you want it? | 탁월해. 비스킷이 하나 있어. 드라브가 먹고 싶대. 너는 먹고 싶니? | Genial. Hay una galleta. Drav la quiere. ¿La quieres tú? | 絕妙。這裡有一塊餅乾。德拉夫想要。你想要嗎？
y: Drav should have it. | 드라브가 먹어야죠. | Que se la quede Drav. | 給德拉夫吧。
g: i don't want it | 난 안 먹어 | no la quiero | 我不要
y: Then Holmwyck. | 그럼 홈윅 선배님이요. | Entonces, Holmwyck. | 那給霍姆威克。
g: he's had four stamps | 우표 네 장 드셨음 | ya se ha comido cuatro sellos | 他吃過四張郵票了
? Nobody will love you less if you take the biscuit. | 비스킷을 먹는다고 펠라로를 덜 좋아할 사람은 없어요. | Nadie te va a querer menos por coger la galleta. | 你拿了餅乾，也不會有人因此少愛你一點。 +6y
  y: That's a very big thing to say about a biscuit. | 비스킷 하나에 너무 큰 말씀이에요. | Eso es mucho decir para una galleta. | 為了一塊餅乾，這話說得好重。
  y: I've taken it. I feel sick. It's delicious. | 먹었어요. 속이 울렁거려요. 맛있어요. | La he cogido. Estoy mareado. Está riquísima. | 我拿了。我好想吐。好好吃。
? I'll take it, and then nobody has to choose. | 제가 먹을게요. 그럼 아무도 안 골라도 되잖아요. | Me la como yo, y así nadie tiene que elegir. | 我拿吧，這樣誰都不用選了。 +3yb
  y: You are good. It's much easier when it's gone. | 참 착하네요. 없어지니까 훨씬 편해요. | Qué buena persona eres. Es mucho más fácil cuando ya no está. | 你人真好。沒了就輕鬆多了。
? What sort of biscuit? | 무슨 비스킷인데요? | ¿De qué es la galleta? | 什麼口味的餅乾？
  g: fig. so, low stakes | 무화과. 그러니 별일 아님 | de higo. o sea, poca cosa | 無花果。所以沒差
end
h: Tomorrow, a chair. By the end of the week, who knows? Weather. | 내일은 의자로 하자. 주말쯤엔 또 모르지? 날씨일지도. | Mañana, una silla. Al final de la semana, ¿quién sabe? El tiempo. | 明天練椅子。到週末呢，誰知道？說不定是天氣。
[MSG;y1_1_3_1_h]
[MSG;y1_1_3_2_g]

room 4 at=22:00 with=y
title Lights out | 소등 | Luces fuera | 熄燈
[Bgm;y]
in you
y: Mizzle's set off back to you. It waited at the door a bit first, like somebody with a coat on who hasn't been asked to stay. | 미즐이 그쪽으로 돌아갔어요. 떠나기 전에 문 앞에서 좀 기다렸어요. 외투는 입었는데 더 있다 가라는 말을 못 들은 사람처럼요. | Mizzle ya va de vuelta a tu casa. Esperó un poco en la puerta, como alguien con el abrigo puesto a quien nadie ha pedido que se quede. | 濛濛動身回你那裡了。它先在門口等了一會兒，像穿好外套、卻沒人開口留他的人。
y: I nearly did ask. I got as far as breathing in. | 저도 하마터면 붙잡을 뻔했어요. 숨까지는 들이쉬었거든요. | Casi se lo pido. Llegué a coger aire. | 我差點就開口留它了。氣都吸好了。
? What stopped you? | 왜 그만뒀어요? | ¿Qué te lo impidió? | 是什麼讓你停下來？ +6y
  y: If I ask it to stay, it'll be a thing I've got. And things you've got can be sold. | 있어 달라고 하면, 제가 가진 게 되잖아요. 가진 건 팔려 나갈 수 있고요. | Si le pido que se quede, será algo mío. Y lo que es tuyo se puede vender. | 如果我留它，它就成了我擁有的東西。而擁有的東西是會被賣掉的。
  y: Gosh. I didn't know that was in there. | 세상에. 제 안에 그런 게 있는 줄 몰랐어요. | Vaya. No sabía que eso estaba ahí dentro. | 天哪。我都不知道自己心裡有這個。
? It can live with me for good. Problem solved. | 그냥 저랑 쭉 살면 돼요. 해결됐죠. | Puede vivir conmigo para siempre. Problema resuelto. | 它可以一直住我家。問題解決。 +3yb
  y: Would you? You've a nice dry sort of kitchen. It'd never need to know. | 그래 줄래요? 부엌이 보송보송하고 좋던데요. 미즐은 아무것도 몰라도 되겠네요. | ¿Lo harías? Tienes una cocina bonita y seca. Nunca tendría por qué saberlo. | 你願意嗎？你家廚房乾爽又舒服。它永遠不必知道。
? It's just come in. It's wiping its feet. | 방금 들어왔어요. 발을 닦고 있어요. | Acaba de entrar. Se está limpiando los pies. | 它剛進門，正在擦腳。
  y: It hasn't any. But I'm glad it tries. | 발이 없는데. 그래도 애쓰는 게 기특하네요. | No tiene. Pero me alegra que lo intente. | 它沒有腳啊。不過它有心就好。
end
y: Do you know why I like leeks? You plant them in a hole much too big, and you don't fill it in. You just water, and they grow until they fit. | 제가 왜 대파를 좋아하는지 알아요? 너무 큰 구멍에 심고, 흙을 메우지 않아요. 물만 주면 구멍에 맞을 때까지 자라요. | ¿Sabes por qué me gustan los puerros? Los plantas en un hoyo demasiado grande y no lo tapas. Solo riegas, y crecen hasta llenarlo. | 你知道我為什麼喜歡韭蔥嗎？把它種在一個太大的洞裡，不填土。只要澆水，它就會長到剛好填滿。
y: Nobody ever tells a leek to buck up. | 대파한테 기운 내라고 하는 사람은 없잖아요. | Nadie le dice nunca a un puerro que se anime. | 從來沒人叫韭蔥振作一點。
? Then I'll just keep watering. | 그럼 저는 계속 물만 줄게요. | Entonces yo seguiré regando. | 那我就繼續澆水。 +6y
  y: [EMOTICON;love]
  y: That was meant to be the ordinary smiling one. I'll leave it, though. | 그냥 웃는 얼굴을 보내려던 건데. 그래도 그대로 둘게요. | Quería mandar la cara sonriente normal. Pero lo dejo. | 我本來想傳普通的笑臉。不過就這樣吧。
? You never have to grow at all, for me. | 저한테는 하나도 안 자라도 돼요. | Por mí, no tienes que crecer nada. | 對我來說，你完全不用長大。 +3yb
  y: That's cosy. I think that's how you get a spring onion. | 아늑하네요. 그러다 쪽파가 되는 것 같지만요. | Qué acogedor. Creo que así es como sale una cebolleta. | 好溫馨。不過我想青蔥就是這樣來的。
? Good night, Pellaro. | 잘 자요, 펠라로. | Buenas noches, Pellaro. | 晚安，佩拉羅。
  y: Good night. Mind the bucket. | 잘 자요. 양동이 조심하고요. | Buenas noches. Cuidado con el cubo. | 晚安。小心水桶。
end
[MSG;y1_1_4_1_y]

texts text_message

text y1_1_1_s
s: Dear {0}, the guest list opened in your absence. Guests are invited only in meetings that you attend. Regards, Corvin. | {0} 님께. 안 계신 사이 손님 명단을 열었습니다. 손님은 보호자님이 참석하신 회의에서만 초대됩니다. 코르빈 드림. | A la atención de {0}: la lista de invitados se abrió en su ausencia. Solo se invita en las reuniones a las que usted asiste. Atentamente, Corvin. | {0}台鑒：您不在時，賓客名單已開放。唯有您出席的會議才能邀請賓客。柯爾文敬上。

text y1_1_2_y
y: If Mirelka tells you I've made Mizzle a bed, it's a seed tray. The pillow is structural. | 미렐카가 제가 미즐 침대를 만들었다고 하면, 그건 모종판이에요. 베개는 구조상 필요한 거고요. | Si Mirelka te dice que le he hecho una cama a Mizzle, es una bandeja de semillero. La almohada es estructural. | 如果米蕾卡跟你說我幫濛濛做了床，那是育苗盤。枕頭是結構需要。

text y1_1_4_y
y: Did it get home all right? Not that it's any business of mine. Did it, though? | 미즐은 잘 들어갔어요? 제가 상관할 일은 아니지만요. 잘 들어갔죠? | ¿Llegó bien a casa? No es que sea asunto mío. Pero ¿llegó? | 它平安到家了嗎？雖然不關我的事。但它到了嗎？

texts text_message_mc_answered

text y1_1_1_1_s
s: Dear {0}, Holmwyck has been weighed. Four stamps heavier, as reported. I have entered them as postage. Regards, Corvin. | {0} 님께. 홈윅 선배님의 체중을 재 보았습니다. 보고드린 대로 우표 네 장만큼 늘었습니다. 우편 요금으로 처리해 두었습니다. 코르빈 드림. | A la atención de {0}: he pesado a Holmwyck. Cuatro sellos más, según lo informado. Los he anotado como franqueo. Atentamente, Corvin. | {0}台鑒：已為霍姆威克量過體重。如先前所報，重了四張郵票。已列為郵資。柯爾文敬上。

text y1_1_1_2_y
y: I watched the beekeeper's invitation go into the postbox. Then I stood there a bit, in case it wanted to come back. | 양봉가 분 초대장이 우체통에 들어가는 걸 지켜봤어요. 그러고는 좀 서 있었어요. 혹시 도로 나오고 싶어 할까 봐요. | He visto cómo la invitación de la apicultora entraba en el buzón. Luego me he quedado allí un rato, por si quería volver. | 我看著養蜂人的邀請函投進郵筒。然後在那裡站了一會兒，怕它想回來。

text y1_1_2_1_j
j: he's knitting it a BLANKET now | 이제 담요까지 뜨고 있어!! | ahora le está tejiendo una MANTA | 他現在還在幫它織毯子！！
j: he says it's for the seed tray | 모종판용이래 | dice que es para la bandeja | 他說是給育苗盤用的

text y1_1_2_2_y
y: I measured the bit of floor it waters. Six feet exactly, every row. I've put a little cane at the end of each one, so it knows I noticed. | 미즐이 물 주는 바닥을 재 봤어요. 이랑마다 딱 2미터예요. 이랑 끝마다 작은 막대를 꽂아 뒀어요. 제가 알아챘다는 걸 알게요. | He medido el trozo de suelo que riega. Dos metros justos, en cada surco. He clavado una cañita al final de cada uno, para que sepa que me he dado cuenta. | 我量了它澆濕的那段地板。每一畦都剛好兩公尺。我在每一畦的盡頭插了一根小竹竿，讓它知道我注意到了。

text y1_1_3_1_h
h: Homework, my barometer. Pellaro is to say "my toothbrush" aloud before bed. I forecast that he will manage "the toothbrush", and apologise to it. | 숙제다, 나의 기압계야. 펠라로는 자기 전에 "내 칫솔"이라고 소리 내어 말해야 해. 내 예보로는 "그 칫솔"까지 말하고, 칫솔한테 사과할 게다. | Deberes, barómetro mío. Pellaro tiene que decir «mi cepillo de dientes» en voz alta antes de acostarse. Pronostico que llegará a «el cepillo de dientes», y que le pedirá perdón. | 功課來了，我的氣壓計。佩拉羅睡前得大聲說出「我的牙刷」。我預報他頂多說出「那支牙刷」，然後還跟它道歉。

text y1_1_3_2_g
g: bought fig biscuits. whole tin | 무화과 비스킷 샀음. 한 통 | compré galletas de higo. lata entera | 買了無花果餅乾。一整罐
g: his name's on it | 걔 이름 붙여 둠 | lleva su nombre | 上面寫他名字

text y1_1_4_1_y
y: Watered the leeks. I said good night to them, and to the empty seed tray, which seemed only fair. | 대파에 물 줬어요. 대파한테 잘 자라고 했고, 빈 모종판한테도 했어요. 그래야 공평할 것 같아서요. | He regado los puerros. Les he dado las buenas noches, y también a la bandeja vacía, que me parecía lo justo. | 澆過韭蔥了。我跟它們說了晚安，也跟空的育苗盤說了，這樣才公平。
