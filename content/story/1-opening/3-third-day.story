script c12 key=COMMON1_2 absent=ca12 present=cp12 route=c1 group=COMMON1_2 download=c1

room 1 at=01:15 call=1_11_g with=g static
title Something on the line | 수화기 너머 | Algo en la línea | 線路裡的聲音
[Bgm;chat_hijack]
in you
g: line's crackling. it's the mast | 지직거림. 송신탑임 | la línea cruje. es la antena | 線路沙沙響。是電塔
u: ...kssh... Gannet, Little Sound, Outer Nimbra... westerly three, backing... \fm | ...치직... 가넷, 작은 해협, 님브라 외해... 서풍 3, 남서풍으로 바뀌겠습니다... \fm | ...kssh... Alcatraz, Estrecho Chico, Nimbra Exterior... oeste fuerza tres, rolando al suroeste... \fm | ……沙沙……鰹鳥岩、小海峽、寧布拉外海……西風三級，逐漸轉西南…… \fm
g: old radio. reads the forecast | 낡은 무전기. 예보 읽음 | radio vieja. lee el pronóstico | 老電台。在播預報
g: for boats long home | 진작 돌아온 배들한테 | para barcos que volvieron hace mucho | 給早就回港的船
? That sounds lonely. | 외로운 소리네요. | Suena muy solitario. | 聽起來好寂寞。 ++y
  g: yes. i listen, mostly | 응. 듣는 건 주로 나 | sí. casi siempre escucho yo | 嗯。多半是我在聽
? Hello, mast! Over! | 안녕, 송신탑! 오버! | ¡Hola, antena! ¡Cambio! | 哈囉，電塔！完畢！ ++j
  u: ...kssh... oh... hello... nobody says over any more... \fm | ...치직... 아... 안녕하십니까... 요즘은 아무도 오버라고 하지 않는데... \fm | ...kssh... oh... hola... ya nadie dice cambio... \fm | ……沙沙……啊……您好……已經沒有人說「完畢」了…… \fm
? let it finish | 끝까지 들어요 | deja que acabe | 讓它播完 ++g
  g: knew you'd get it | 알아들을 줄 알았음 | sabía que lo pillarías | 就知道你懂
end
u: ...small cloud, kitchen... last reported twenty-two years ago... Orchard Lane... moving slowly, losing hope... \fm | ...작은 구름, 부엌... 마지막 관측은 이십이 년 전... 과수원길... 느리게 이동 중, 희망은 차차 낮아지겠습니다... \fm | ...nube pequeña, cocina... último parte hace veintidós años... calle del Huerto... avanza despacio, perdiendo esperanza... \fm | ……小雲，廚房……最後一次回報是二十二年前……果園巷……緩慢移動，希望逐漸降低…… \fm
g: that's new | 처음 듣는 거 | eso es nuevo | 這段沒聽過
u: ...that is the end of the forecast... \fm | ...이상으로 예보를 마칩니다... \fm | ...aquí termina el pronóstico... \fm | ……以上是本次預報…… \fm
[PhoneBg;normal]
g: twenty-two years adrift | 이십이 년째 표류 | veintidós años a la deriva | 漂了二十二年
? And it still tried to make me tea. | 그런데도 저한테 차를 끓여 주려 했어요. | Y aun así quiso prepararme un té. | 它還是想幫我泡茶。 ++y
  g: some people are like that | 그런 사람 있지 | hay gente así | 有些人就是這樣
? Orchard Lane! That's a real lead! | 과수원길! 진짜 단서예요! | ¡La calle del Huerto! ¡Es una pista de verdad! | 果園巷！這是真的線索！ ++j
  g: it's a car park now | 지금은 주차장 | ahora es un aparcamiento | 現在是停車場
? you all right? | 괜찮아요? | ¿estás bien? | 你還好嗎 ++g
  g: nineteen for me. since home | 난 십구 년. 고향 떠난 지 | yo llevo diecinueve. desde casa | 我十九年。離家以後
end
g: check the tag tomorrow. back side | 내일 꼬리표 봐. 뒷면 | mañana mira la etiqueta. por detrás | 明天看吊牌。背面
[MSG;c1_2_1_1_g]
[MSG;c1_2_1_2_u]

room 2 at=08:45 with=j,s,y
title The back of the tag | 꼬리표 뒷면 | El dorso de la etiqueta | 吊牌背面
[Bgm;chat2]
in you
m: The Keeper has supplied a photograph. | 보호자님께서 사진을 제출하셨습니다. | La custodia ha aportado una fotografía. | 保管員提供了一張照片。
m: [IMG;mizzle_tag]
j: RED stamp!! we haven't used red since before I was tall | 빨간 도장!! 빨간색은 나 키 크기도 전에 쓰던 건데 | ¡¡sello ROJO!! no usamos rojo desde antes de que yo fuera alta | 紅色印章！！我長高以前就不用紅的了
y: You're not very tall now. | 지금도 그렇게 크진 않잖아요. | Tampoco es que ahora seas muy alta. | 妳現在也不算高啊。
j: SINCE BEFORE THAT | 그보다 더 전에!! | DESDE ANTES DE ESO | 比那還早啦！！
s: It is the old pattern. Red meant "handed in by the owner". | 구식 도장입니다. 빨간색은 '주인이 직접 맡김'이라는 뜻이었지요. | Es el modelo antiguo. El rojo significaba «entregado por su dueño». | 那是舊款。紅色代表「由物主親自繳交」。
y: Handed in? Not lost? Somebody gave it up on purpose? | 맡겼다고요? 잃어버린 게 아니라? 누가 일부러 내놓았다는 거예요? | ¿Entregado? ¿No perdido? ¿Alguien renunció a ella a propósito? | 繳交？不是弄丟的？有人故意不要它？
? Perhaps it hurt too much to keep. | 간직하기엔 너무 아팠나 봐요. | Quizá dolía demasiado quedársela. | 也許留著太痛了。 ++y
  y: Yes. I suppose you might think it'd be better looked after by somebody else. | 그래요. 다른 누군가가 더 잘 돌봐 줄 거라고 생각할 수도 있겠죠. | Sí. Supongo que uno puede pensar que otro la cuidaría mejor. | 嗯。也許會覺得，交給別人照顧比較好吧。
? Then they can un-give it up! | 그럼 맡긴 걸 무르면 되죠! | ¡Pues que la des-entreguen! | 那就叫他反悔啊！ ++j
  j: NO REFUNDS except this one!! | 환불 불가!! 이번만 빼고!! | ¡¡NO se admiten devoluciones salvo esta!! | 本處恕不退貨！！這次例外！！
? who held the stamp | 도장은 누가 찍었어요 | quién tenía el sello | 誰蓋的章 ++g +s
  s: The clerk on duty, one presumes. | 당직 서기였겠지요. | El oficial de guardia, es de suponer. | 想必是當班的書記。
end
j: so it's in the ledger!! Corvin you've got every ledger back to the FLOOD | 그럼 장부에 있겠네!! 코르빈, 대홍수 때 장부까지 다 갖고 있잖아!! | ¡¡entonces está en el registro!! Corvin, tienes todos los registros desde la INUNDACIÓN | 那帳本裡一定有！！柯爾文，你連大洪水那年的帳本都留著吧！！
s: The ledgers are being aired. | 장부는 지금 바람을 쐬는 중입니다. | Los registros se están aireando. | 帳本正在通風晾曬。
j: aired | 바람을 쐰다고 | aireando | 晾曬？
s: It is good for the spines. I have a great deal to do. Regards. | 책등에 좋습니다. 저는 할 일이 많습니다. 드림. | Les sienta bien a los lomos. Tengo mucho que hacer. Atentamente. | 對書背有好處。我還有很多事要忙。敬上。
out s
j: he didn't sign his name \bs | 이름을 안 썼어 \bs | no ha firmado con su nombre \bs | 他沒署名 \bs
? Go gently. Something's upset him. | 살살 해요. 뭔가 마음이 상하셨나 봐요. | Con tacto. Algo le ha afectado. | 溫柔一點。他好像有心事。 ++y
  y: I'll take him a tea and not mention it, very warmly. | 차 한 잔 갖다 드리고, 아주 따뜻하게 모른 척할게요. | Le llevaré un té y no diré nada, con mucho cariño. | 我端杯茶給他，然後很溫柔地什麼都不提。
? I smell a heist. | 작전 냄새가 나는데요. | Esto huele a golpe. | 我聞到潛入行動的味道了。 ++j
  j: [EMOTICON;happy]
? ledgers live in the cellar | 장부는 지하실에 살죠 | los registros viven en el sótano | 帳本都住在地窖 ++g
  j: and who do we know in the cellar | 그리고 지하실엔 누가 있더라 | y a quién conocemos en el sótano | 那我們在地窖認識誰呢
end
[MSG;c1_2_2_1_y]
[MSG;c1_2_2_2_j]

room 3 at=12:30 with=h,y,j
title Catering | 다과 준비 | El banquete | 餐點籌備
[Bgm;y_fun]
in you
h: The party committee is in session. I propose an ice swan, forty feet high. | 파티 위원회를 개회하노라. 나는 높이 십이 미터의 얼음 백조를 제안하마. | Se abre la sesión del comité de la fiesta. Propongo un cisne de hielo de doce metros. | 派對委員會開會了。我提議做一隻十二公尺高的冰天鵝。
y: The budget's nine crowns and a voucher. | 예산은 9크라운하고 상품권 한 장이에요. | El presupuesto es de nueve coronas y un vale. | 預算是九克朗加一張禮券。
h: A forty-foot voucher, then. | 그럼 십이 미터짜리 상품권으로. | Pues un vale de doce metros. | 那就來一張十二公尺的禮券。
in o
o: Ossric here, from next door, on Corvin's phone. Heard through the wall. You'll have two hundred buns and I won't hear a word about money. | 옆집 오스릭이에요. 코르빈 씨 전화를 빌렸어요. 벽 너머로 다 들었어요. 빵 이백 개 보낼 테니 돈 얘기는 꺼내지도 마요. | Soy Ossric, el de al lado, desde el teléfono de Corvin. Lo he oído por la pared. Tendréis doscientos bollos y no quiero oír ni una palabra de dinero. | 我是隔壁的奧斯里克，借了柯爾文的手機。隔著牆都聽到了。我送兩百個麵包來，錢的事一個字都別提。
y: Ossric, we can't possibly. | 오스릭, 그럴 순 없어요. | Ossric, no podemos aceptarlo. | 奧斯里克，這怎麼好意思。
o: You found my wife's wedding-day breeze the winter after she'd gone. I let it out in the shop on Sundays. Two hundred buns. | 아내가 떠난 그해 겨울, 우리 결혼식 날 불던 산들바람을 찾아 줬잖아요. 일요일마다 가게에 풀어 둬요. 빵 이백 개. | Encontrasteis la brisa del día de mi boda el invierno después de que ella se fuera. Los domingos la suelto en la tienda. Doscientos bollos. | 我太太走後那年冬天，你們找回了我們婚禮那天的微風。每個星期天我都在店裡放它出來。兩百個麵包。
out o
j: [EMOTICON;sad]
? You do good work here, you know. | 여기서 정말 좋은 일 하시네요. | Aquí hacéis un trabajo precioso, ¿sabes? | 你們做的事真的很了不起。 ++y
  y: It's mostly mopping. But now and then it's that. | 대부분은 걸레질이에요. 그래도 가끔은 저런 일이 있죠. | Casi todo es fregar. Pero de vez en cuando, es esto. | 大部分時間都在拖地。但偶爾，就會有這種事。
? I'm not crying, it's the cloud. | 우는 거 아니에요, 구름 때문이에요. | No estoy llorando, es la nube. | 我沒哭，是雲在下雨。 ++j
  j: I don't HAVE a cloud, what's MY excuse | 난 구름도 없는데!! 내 핑계는 뭐냐고!! | yo NO TENGO nube, ¿cuál es MI excusa? | 我又沒有雲！！那我要怪誰啦！！
? two hundred is enough | 이백 개면 충분 | doscientos bastan | 兩百個夠了 ++g
  h: You have the soul of a telegram. It is strangely moving. | 넌 전보 같은 영혼을 지녔구나. 묘하게 가슴이 뭉클하다. | Tienes alma de telegrama. Resulta extrañamente conmovedor. | 你有一顆電報般的靈魂。莫名地令人動容。
end
h: Entertainment! I shall give them the storm from the third act. | 여흥! 내가 3막의 폭풍을 들려주마. | ¡El espectáculo! Les daré la tormenta del tercer acto. | 餘興節目！我要獻上第三幕的暴風雨。
j: and I'll arrive through the window | 난 창문으로 등장할게 | y yo entraré por la ventana | 我從窗戶登場
y: Which window? Only some of them open. | 어느 창문요? 열리는 건 몇 개 안 되는데. | ¿Qué ventana? Solo se abren algunas. | 哪扇窗？只有幾扇打得開。
? Pellaro could show the greenhouse by lantern. | 펠라로가 등불을 들고 온실을 보여 주면 어때요. | Pellaro podría enseñar el invernadero a la luz de los farolillos. | 佩拉羅可以提燈帶大家參觀溫室。 ++y
  y: People wouldn't want to see that. Would they? I could wash the pots. | 다들 그런 건 보고 싶지 않을걸요. 그럴까요? 화분은 씻어 둘 수 있어요. | A la gente no le interesaría. ¿O sí? Podría lavar las macetas. | 大家不會想看那個吧。會嗎？我可以把花盆洗一洗。
? Any window opens once. | 어떤 창문이든 한 번은 열려요. | Cualquier ventana se abre una vez. | 什麼窗都開得了一次。 ++j
  j: putting that on my GRAVE | 내 묘비명으로 할래!! | eso va en mi LÁPIDA | 這句要刻在我墓碑上！！
? a quiet room, for hiding | 조용한 방. 숨을 데 | un cuarto tranquilo, para esconderse | 一間安靜的房間，給人躲 ++g
  h: With a chair for Drav. Yes. Then he might even come. | 드라브의 의자도 하나 두고. 그래. 그럼 그 애도 올지 모르겠구나. | Con una silla para Drav. Sí. Así quizá hasta venga. | 再替德拉夫擺張椅子。對。這樣他說不定會來。
end
[MSG;c1_2_3_1_y]
[MSG;c1_2_3_2_h]

room 4 at=17:00 with=s,h
title Forty years | 사십 년 | Cuarenta años | 四十年
[Bgm;s_sad]
in you
s: I was abrupt this morning. I have issued myself a written warning. | 오늘 아침에는 제가 무례했습니다. 스스로에게 서면 경고를 발부했습니다. | Esta mañana fui brusco. Me he impuesto una amonestación por escrito. | 今早我失禮了。我已對自己發出書面警告。
h: He framed it. | 액자에 넣어 걸었단다. | Y la ha enmarcado. | 他還把它裱框了。
s: I retire after Claiming Night, you see. Forty years. One would like to leave the books in order. | 실은 찾아가는 밤이 지나면 퇴직합니다. 사십 년입니다. 장부만큼은 가지런히 해 두고 떠나고 싶군요. | Es que me jubilo después de la Noche de Reclamos. Cuarenta años. Uno quisiera dejar los libros en orden. | 是這樣的，認領之夜過後我就退休了。四十年。總希望離開前把帳本整理妥當。
h: They are in order, you old paperweight. They are the only thing on this island that is. | 이미 가지런하다, 이 늙은 문진 양반아. 이 섬에서 가지런한 건 그것뿐이야. | Están en orden, viejo pisapapeles. Es lo único en orden de toda la isla. | 早就很妥當了，你這個老紙鎮。這座島上就只有它們井井有條。
? You don't have to explain until you're ready. | 준비되실 때까지 설명 안 하셔도 돼요. | No tiene que explicar nada hasta que esté listo. | 等您準備好再說就好。 ++y ++s
  s: That is handsome of you. It makes it considerably harder. | 너그러우시군요. 그래서 더 말씀드리기 어렵습니다. | Es muy noble por su parte. Eso lo hace bastante más difícil. | 您真是寬厚。這反而讓我更難開口。
? What's the worst rule you ever broke? | 어긴 규칙 중에 제일 나쁜 게 뭐예요? | ¿Cuál es la peor norma que ha incumplido? | 您違反過最嚴重的規定是什麼？ ++j
  s: "Worst" implies a selection. | '제일'이라니, 여럿 중에 고른다는 말씀이군요. | «La peor» implica que hay donde elegir. | 「最」字意味著有得挑。
? all of them? | 전부? | ¿todas? | 全部？ ++g +s
  s: You have Drav's gift for the short question. | 드라브처럼 짧게 묻는 재주가 있으시군요. | Tiene usted el don de Drav para las preguntas cortas. | 您跟德拉夫一樣，擅長簡短的提問。
end
s: May I put a hypothetical case? Suppose a very small customer asked one to make it as though something had never happened. | 가정을 하나 해 봐도 되겠습니까? 아주 작은 손님이, 어떤 일을 없었던 일로 해 달라고 부탁했다고 칩시다. | ¿Me permite un supuesto? Imagine que un cliente muy pequeño le pidiera hacer como si algo no hubiera pasado. | 容我假設一種情況。假如有位很小的客人，請人把某件事當作從沒發生過。
h: Corvin. | 코르빈. | Corvin. | 柯爾文。
s: And suppose he had brought his own pencil. | 그리고 그 아이가 자기 연필까지 가져왔다고 칩시다. | Y suponga que hubiera traído su propio lápiz. | 再假如，他還自己帶了鉛筆來。
? I'd want to do whatever he asked. | 저라면 뭐든 해 주고 싶을 거예요. | Yo querría hacer lo que me pidiera. | 我會想照他的要求去做。 ++y ++s
  s: Yes. One did. One would, I mean. | 그렇지요. 해 주었습니다. 아니, 해 주겠지요. | Sí. Uno lo hizo. Lo haría, quiero decir. | 是的。我做了。我是說，會去做。
? I'd tell him he can always come back for it. | 언제든 다시 찾으러 와도 된다고 말해 줄 거예요. | Le diría que siempre puede volver a por ello. | 我會告訴他，隨時可以回來拿。 ++j +s
  s: I wish you had been on the counter. | 그때 창구에 보호자님이 계셨더라면 좋았을 텐데요. | Ojalá hubiera estado usted en el mostrador. | 真希望那時站在櫃檯的是您。
? how small | 얼마나 작았는데요 | cómo de pequeño | 多小 ++g
  s: He had to stand on the umbrella stand. Hypothetically. | 우산꽂이 위에 올라서야 했습니다. 가정하자면요. | Tuvo que subirse al paragüero. Hipotéticamente. | 他得站到傘架上才搆得到。假設而言。
end
s: It is of no consequence. I am perfectly fine. | 별일 아닙니다. 저는 정말 괜찮습니다. | No tiene importancia. Estoy perfectamente bien. | 沒什麼要緊。我完全沒事。
[SFX;drizzle]
m: Heavy rainfall reported in the Keeper's kitchen. | 보호자 댁 부엌에 많은 비가 관측되었습니다. | Se registran fuertes lluvias en la cocina de la custodia. | 保管員家廚房測得大雨。
s: Send me the bill for the ceiling. Regards, Corvin. | 천장 수리비 청구서는 제게 보내 주십시오. 코르빈 드림. | Envíeme la factura del techo. Atentamente, Corvin. | 天花板的帳單請寄給我。柯爾文敬上。
[MSG;c1_2_4_1_s]
[MSG;c1_2_4_2_h]

room 5 at=20:30 with=y
title Pricking out | 모종 옮기기 | El repicado | 移苗
[Bgm;y]
in you
y: Just me, sorry. I'm pricking out seedlings and it's nicer with the chat open. | 저밖에 없어요, 죄송해요. 모종을 옮겨 심는 중인데 채팅방을 열어 두면 덜 심심해서요. | Solo estoy yo, perdona. Estoy repicando plantones y se está mejor con el chat abierto. | 只有我，抱歉。我在移苗，開著聊天室比較有伴。
y: You hold them by the leaf, never the stem. They can grow another leaf. | 줄기 말고 꼭 잎을 잡아야 해요. 잎은 또 나거든요. | Se cogen por la hoja, nunca por el tallo. La hoja les vuelve a salir. | 要捏葉子，千萬別捏莖。葉子還能再長。
y: My gran taught me that. She had a long thin garden with a wall at the end. | 할머니가 가르쳐 주셨어요. 끝에 담장이 있는 길쭉한 정원이 있었거든요. | Me lo enseñó mi abuela. Tenía un jardín largo y estrecho con un muro al fondo. | 是我奶奶教的。她有一座細細長長的花園，盡頭有一道牆。
? Tell me about her. | 할머니 얘기 해 주세요. | Háblame de ella. | 跟我說說她的事。 ++y
  y: She called everybody "duck", even the doctor. She could peel a plum in one piece. | 누구든 '우리 강아지'라고 부르셨어요. 의사 선생님까지요. 자두 껍질도 한 번에 끊지 않고 깎으셨고요. | Llamaba «cariño» a todo el mundo, hasta al médico. Pelaba una ciruela de una sola tira. | 她見誰都叫「寶貝」，連醫生也不例外。削李子皮可以一刀不斷。
? Did you climb the wall? | 담장에 올라가 봤어요? | ¿Trepaste al muro? | 你爬過那道牆嗎？ ++j
  y: Once. Then I apologised to it and climbed down. Mirelka says that explains a lot. | 한 번요. 그러고는 담장한테 사과하고 내려왔어요. 미렐카는 그걸로 많은 게 설명된대요. | Una vez. Luego le pedí perdón y me bajé. Mirelka dice que eso lo explica todo. | 爬過一次。然後跟牆道歉，爬了下來。米蕾卡說這就解釋了很多事。
? (Keep him company quietly.) | (조용히 곁에 있어 준다.) | (Hacerle compañía en silencio.) | （靜靜陪著他。） ++g +y
  y: You're restful, you know. Like Drav, but awake. | 같이 있으면 마음이 편해요. 드라브 같은데, 깨어 있는 드라브요. | Das mucha paz, ¿sabes? Como Drav, pero con los ojos abiertos. | 有你在好安心。像德拉夫，不過是醒著的。
end
y: It was sold when I was nine. I don't remember the day at all, which is odd. I remember every other day there. | 제가 아홉 살 때 팔렸어요. 그날은 하나도 기억이 안 나요. 이상하죠. 거기서 보낸 다른 날은 다 기억나는데. | La vendieron cuando yo tenía nueve años. No recuerdo nada de aquel día, qué raro. Recuerdo todos los demás que pasé allí. | 我九歲那年，花園賣掉了。那天的事我一點也不記得，很奇怪吧。在那裡的其他日子我都記得。
y: Everyone said how good I was about it. | 다들 제가 참 의젓했다고 했어요. | Todos decían lo bien que me lo había tomado. | 大家都說我好懂事。
? You were nine. You didn't have to be good. | 아홉 살이었잖아요. 의젓하지 않아도 됐어요. | Tenías nueve años. No tenías por qué tomártelo bien. | 你才九歲。不懂事也沒關係。 ++y
  y: Oh. | 아. | Oh. | 啊。
  y: Nobody's ever put it that way round. | 그렇게 말해 준 사람은 처음이에요. | Nadie me lo había dicho al revés. | 從來沒有人這樣反過來說。
? I'd have bitten the estate agent. | 저라면 부동산 중개인을 물어 버렸을 거예요. | Yo habría mordido al de la inmobiliaria. | 換作是我，早就咬那個房仲了。 ++j
  y: I'd have liked to know you then. | 그때 당신을 알았더라면 좋았을 텐데요. | Me habría gustado conocerte entonces. | 真希望那時候就認識你。
? a day-shaped hole | 하루 모양의 구멍 | un agujero con forma de día | 一個一天形狀的洞 ++g
  y: Yes. With very neat edges. | 네. 가장자리가 아주 반듯한. | Sí. Con los bordes muy limpios. | 對。邊緣還很整齊。
end
y: Look at that, I've done two hundred. Good night. Mind the bucket. | 어머, 벌써 이백 개나 했네요. 잘 자요. 양동이 조심하고요. | Mira, ya llevo doscientos. Buenas noches. Cuidado con el cubo. | 你看，我都移了兩百株了。晚安。小心水桶。
[MSG;c1_2_5_1_y]

room 6 at=23:20 with=j,g
title The heist | 잠입 작전 | El golpe | 潛入行動
[Bgm;strange2]
in you
j: OPERATION LEDGER is GO. I'm wearing black!! I'm in the chimney!! | 장부 작전 개시!! 검은 옷 입었어!! 지금 굴뚝 안이야!! | la OPERACIÓN REGISTRO está en MARCHA. ¡¡voy de negro!! ¡¡estoy en la chimenea!! | 帳本行動，開始！！我穿了一身黑！！我在煙囪裡！！
g: door's unlocked. i work here | 문 안 잠겼어. 나 여기 직원 | la puerta está abierta. trabajo aquí | 門沒鎖。我在這上班
j: let me HAVE this | 분위기 좀 내자고!! | déjame DISFRUTARLO | 讓我過過癮啦！！
? I feel bad about going behind Corvin's back. | 코르빈 몰래 이러는 거, 좀 찔려요. | Me sabe mal hacerlo a espaldas de Corvin. | 瞞著柯爾文這樣做，我有點過意不去。 ++y
  g: he left the key out | 열쇠 꺼내 놨더라 | dejó la llave a la vista | 他把鑰匙擺在外面
  g: on a cushion | 방석 위에 | en un cojín | 放在坐墊上
? Chimney team, you are clear to descend. | 굴뚝 팀, 하강을 허가한다. | Equipo chimenea, tenéis vía libre para bajar. | 煙囪小組，准許下降。 ++j
  j: roger roger!! ow | 라저 라저!! 아야 | ¡¡recibido, recibido!! ay | 收到收到！！好痛
? i'll be lookout | 망볼게요 | yo vigilo | 我把風 ++g
  g: from your kitchen. flawless | 네 부엌에서. 완벽 | desde tu cocina. impecable | 在你家廚房。完美
end
g: found the year. august | 그해 찾음. 팔월 | encontré el año. agosto | 找到那年了。八月
g: [IMG;torn_ledger]
j: 210, 211... 213 | 210쪽, 211쪽... 213쪽 | 210, 211... 213 | 210、211……213
j: he TORE OUT A PAGE?? Corvin?? he irons his RECEIPTS \s | 한 장을 찢었다고?? 코르빈이?? 영수증까지 다려 두는 사람이?? \s | ¿¿ha ARRANCADO UNA PÁGINA?? ¿¿Corvin?? si PLANCHA los RECIBOS \s | 他撕掉一頁？？柯爾文？？那個連收據都要燙平的人？？ \s
g: used a ruler | 자 대고 찢음 | usó una regla | 用尺撕的
g: hand shook though | 손은 떨렸고 | pero le temblaba la mano | 但手在抖
? He was protecting someone. | 누군가를 지켜 주려던 거예요. | Estaba protegiendo a alguien. | 他是在保護某個人。 ++y
  j: yeah. ugh. why does everyone here have to be so DECENT | 그래. 으. 여긴 왜 다들 이렇게 착해 빠졌냐고!! | ya. uf. por qué aquí todo el mundo tiene que ser tan BUENA GENTE | 對啦。唉。為什麼這裡每個人都這麼善良啦！！
? That page is still somewhere. | 그 페이지는 아직 어딘가 있을 거예요. | Esa página sigue en alguna parte. | 那一頁一定還在某個地方。 ++j
  j: he's never thrown away a piece of paper in his LIFE | 평생 종이 한 장 안 버린 사람이야!! | no ha tirado un papel en toda su VIDA | 他這輩子連一張紙都沒丟過！！
? put it back gently | 살살 도로 넣어요 | devuélvelo con cuidado | 輕輕放回去 ++g
  g: already dusted it | 먼지도 털어 놨음 | ya le quité el polvo | 灰塵都擦了
end
j: ok. nobody say anything till morning. also I'm stuck | 좋아. 아침까지 다들 입 다물기. 그리고 나 끼었어 | vale. que nadie diga nada hasta mañana. y me he quedado atascada | 好。天亮前誰都別說。還有，我卡住了
g: fetching the butter | 버터 가져옴 | voy a por la mantequilla | 我去拿奶油
[MSG;c1_2_6_1_j]
[MSG;c1_2_6_2_g]

texts text_message_mc_answered

text c1_2_1_1_g
g: mast's off air now | 송신탑 방송 끝남 | la antena ya calla | 電塔收播了
g: it said good night | 잘 자라고 하더라 | dijo buenas noches | 它說了晚安

text c1_2_1_2_u
u: ...kssh... an amendment to the forecast... small cloud, kitchen: found. Outlook: kept warm... good night... | ...치직... 예보를 정정합니다... 작은 구름, 부엌: 발견되었습니다. 전망: 따뜻하게 지내겠습니다... 안녕히 주무십시오... | ...kssh... corrección del pronóstico... nube pequeña, cocina: encontrada. Previsión: bien abrigada... buenas noches... | ……沙沙……預報更正……小雲，廚房：已尋獲。展望：保持溫暖……晚安……

text c1_2_2_1_y
y: I took Mr Corvin his tea. He said thank you three times and filed the saucer. I don't think he noticed. | 코르빈 씨한테 차를 갖다 드렸어요. 고맙다는 말을 세 번이나 하시고는 받침 접시를 서류철에 꽂으셨어요. 본인은 모르시는 것 같았어요. | Le he llevado el té al señor Corvin. Me ha dado las gracias tres veces y ha archivado el platito. Creo que ni se ha dado cuenta. | 我端茶給柯爾文先生了。他說了三次謝謝，然後把茶碟歸了檔。他自己好像沒發現。

text c1_2_2_2_j
j: heist plan. step one: find out who's in the cellar. step two: it's Drav. step three: snacks | 작전 계획. 1단계: 지하실에 누가 있는지 알아낸다. 2단계: 드라브다. 3단계: 간식 | plan del golpe. paso uno: averiguar quién está en el sótano. paso dos: es Drav. paso tres: merienda | 潛入計畫。第一步：查出地窖裡有誰。第二步：是德拉夫。第三步：零食

text c1_2_3_1_y
y: I washed the pots anyway. Just in case anybody does want to see the greenhouse. I'm not saying they will. | 화분은 그냥 씻어 뒀어요. 혹시 온실을 보고 싶은 사람이 있을지도 모르니까요. 있을 거라는 말은 아니에요. | Al final he lavado las macetas. Por si acaso alguien quiere ver el invernadero. No digo que vaya a querer nadie. | 我還是把花盆洗好了。萬一有人想看溫室呢。我不是說一定會有人想看。

text c1_2_3_2_h
h: The ice swan is withdrawn. In its place, my barometer: two hundred buns, stacked in the shape of a swan. I have never been so moved by a compromise. | 얼음 백조는 철회하마. 그 대신, 나의 기압계야, 빵 이백 개를 백조 모양으로 쌓을 거란다. 타협에 이토록 가슴이 뭉클하기는 처음이구나. | Retiro el cisne de hielo. En su lugar, barómetro mío: doscientos bollos apilados en forma de cisne. Nunca un acuerdo me había conmovido tanto. | 冰天鵝就此作罷。我的氣壓計啊，改成這樣：兩百個麵包，疊成一隻天鵝。我這輩子從沒被哪個折衷辦法感動成這樣。

text c1_2_4_1_s
s: Dear {0}, kindly disregard my hypothetical case. I have filed it under Things Not Said, which is a thicker folder than you would think. Regards, Corvin. | {0} 님께. 제가 말씀드린 가정은 잊어 주십시오. '하지 않은 말' 서류철에 넣어 두었습니다. 생각보다 두꺼운 서류철입니다. 코르빈 드림. | A la atención de {0}: le ruego que olvide mi supuesto. Lo he archivado en «Cosas no dichas», una carpeta más gruesa de lo que imagina. Atentamente, Corvin. | {0}台鑒：我提的那個假設，請您忘了吧。我已把它歸入「未說出口之事」檔案夾。那個檔案夾比您想像的還要厚。柯爾文敬上。

text c1_2_4_2_h
h: He has gone home by the long road, my barometer, which he does only when he is thinking. I followed him as far as the bakery, forecasting loudly, so that he would not feel watched. | 그 사람, 먼 길로 돌아서 집에 갔단다, 나의 기압계야. 생각이 많을 때만 그러지. 빵집까지 따라가며 큰 소리로 예보를 했다. 누가 지켜본다는 기분이 들지 않게. | Se ha ido a casa por el camino largo, barómetro mío, cosa que solo hace cuando piensa. Lo he seguido hasta la panadería, pronosticando a voz en grito, para que no se sintiera vigilado. | 他繞遠路回家了，我的氣壓計。他只有在心事重重時才這樣。我一路跟到麵包店，還大聲播報天氣，好讓他不覺得有人在看著他。

text c1_2_5_1_y
y: Two hundred and six, in the end. I've labelled them all. One says "for after". I don't know why I wrote that. | 결국 이백육 개 했어요. 전부 이름표도 붙였고요. 하나에는 '나중을 위해'라고 적었는데, 왜 그렇게 썼는지 모르겠어요. | Al final, doscientos seis. Les he puesto etiqueta a todos. En uno pone «para después». No sé por qué lo he escrito. | 最後移了兩百零六株，全都貼好標籤了。有一張寫著「留到以後」。我也不知道為什麼會這樣寫。
? Maybe your gran used to say it. | 할머니가 하시던 말일지도 몰라요. | Quizá lo decía tu abuela. | 也許是你奶奶以前常說的話。 +y
  y: Maybe. It sounds like her. Everything nice sounds like her this week. | 그럴지도요. 할머니 말투 같아요. 이번 주엔 좋은 말은 다 할머니 말투 같네요. | Puede ser. Suena a ella. Esta semana todo lo bonito me suena a ella. | 也許吧。很像她會說的話。這禮拜，好聽的話聽起來都像她。
? Good night, Pellaro. | 잘 자요, 펠라로. | Buenas noches, Pellaro. | 晚安，佩拉羅。
  y: Good night. Thank you for staying. | 잘 자요. 곁에 있어 줘서 고마워요. | Buenas noches. Gracias por quedarte. | 晚安。謝謝你陪著我。
end

text c1_2_6_1_j
j: still stuck. Drav is reading me the ledger index to pass the time. it's forty pages. send help. or snacks | 아직 끼어 있어. 드라브가 심심하지 말라고 장부 색인을 읽어 주는 중. 사십 쪽이야. 구조대 보내. 아니면 간식 | sigo atascada. Drav me lee el índice del registro para que se me pase el rato. son cuarenta páginas. manda ayuda. o merienda | 還卡著。德拉夫怕我無聊，在唸帳本索引給我聽。四十頁。快派救兵。或零食

text c1_2_6_2_g
g: not a word to corvin | 코르빈한텐 말하지 마 | ni una palabra a corvin | 對柯爾文一個字都別說
g: he'll tell it. or not | 말하겠지. 아니면 말고 | lo contará él. o no | 他會說的。或者不會

texts text_message

text c1_2_3_h
h: You missed the committee. You have been put in charge of everything that the rest of us did not want. | 위원회에 빠졌구나. 그래서 우리가 다 싫다던 일을 전부 네가 맡게 됐단다. | Te perdiste el comité. Te hemos encargado todo lo que los demás no queríamos. | 你錯過了委員會。大家不想做的事，全都交給你負責了。

text c1_2_5_y
y: I talked to an empty chat for a bit this evening. It was still nice. I pretended you were reading. | 오늘 저녁에 빈 채팅방에 대고 잠깐 이야기했어요. 그래도 좋았어요. 당신이 읽고 있다고 생각하면서요. | Esta tarde hablé un rato en el chat vacío. Aun así fue bonito. Hice como que me leías. | 今晚我對著空空的聊天室說了一會兒話。還是很開心。我假裝你在看。
