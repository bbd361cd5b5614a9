# The Last Snowfall: four days on the live slot. Missed texts are only released for the absent files sa11 to sa14.

script psa key=PROLOGUE_IVREL route=sa group=IVREL_AFTER_1

room 0 at=00:00 with=a,s
title A jar in spring | 봄날의 병 | Un tarro en primavera | 春天的罐子
[Bgm;a2]
in you
s: Keeper, you are needed again. Item 3090, one snowfall, has begun to drip. Regards, Corvin. | 보호자님, 다시 도움이 필요합니다. 3090번 물품, 눈 한 차례가 녹아 떨어지기 시작했습니다. 코르빈 드림. | Volvemos a necesitarle. El objeto 3090, una nevada, ha empezado a gotear. Atentamente, Corvin. | 保管員，又需要您了。3090號物品，一場降雪，開始滴水了。柯爾文敬上。
a: It's mine. I've kept it nine winters. It's the last one that my teacher and I... | 제 거예요. 아홉 겨울을 간직했어요. 선생님이랑 제가 마지막으로... | Es mía. La he guardado nueve inviernos. Es la última con la que mi maestra y yo... | 是我的。我保存了九個冬天。那是我和老師最後一次一起……
a: ...flew a kite in. Sorry, I usually do that to other people's sentences. | ...연을 날렸던 눈이에요. 미안해요, 보통은 남의 문장에 이러는데. | ...volamos una cometa. Perdona, normalmente se lo hago a las frases de los demás. | ……放風箏時下的雪。抱歉，我通常是幫別人把話說完的。
? How long has it got? | 얼마나 남았어요? | ¿Cuánto le queda? | 還剩多久？ +a
  a: Four days, Drav thinks. | 드라브 생각엔 나흘이래요. | Cuatro días, según Drav. | 德拉夫說，四天。
? Can't we keep it colder? | 더 차갑게 보관할 순 없어요? | ¿No podemos tenerla más fría? | 不能放在更冷的地方嗎？ +a
  a: We have. I think it's just tired of being kept. | 해 봤어요. 그냥 간직되는 게 지겨워진 것 같아요. | Ya lo hemos hecho. Creo que solo está cansada de que la guarden. | 試過了。我想它只是厭倦了被收著。
end
a: Will you stay until it's over? I don't need anything done. Only someone to be there when I don't do it. | 끝날 때까지 있어 줄래요? 뭘 해 달라는 건 아니에요. 제가 아무것도 못 할 때 곁에 있어 줄 사람만 있으면 돼요. | ¿Te quedarás hasta que termine? No necesito que hagas nada. Solo que haya alguien cuando yo no lo haga. | 你可以待到結束嗎？我不需要你做什麼。只需要在我做不到的時候，有人在身邊。

script sa11 key=IVREL_AFTER_1 present=sap11 route=sa group=IVREL_AFTER_1

room 1 at=00:10 with=a,g
title The coldest shelf | 가장 추운 선반 | El estante más frío | 最冷的架子
[Bgm;g]
in you
g: moved it by the ice | 얼음 옆으로 옮김 | la puse junto al hielo | 搬到冰旁邊了
a: Thank you. Is it still... | 고마워요. 아직도... | Gracias. ¿Todavía está... | 謝謝。它還在……
g: falling. yes. slower | 내리는 중. 응. 더 천천히 | cayendo. sí. más despacio | 在下。嗯。變慢了
? What was your teacher like? | 선생님은 어떤 분이었어요? | ¿Cómo era tu maestra? | 你的老師是個怎樣的人？ ++a
  a: Old Senna? All elbows. She said that a kite is a way of holding on by letting out. | 세나 할머니요? 온통 팔꿈치뿐인 분이었어요. 연은 줄을 풀어 주면서 붙잡는 방법이라고 하셨죠. | ¿La vieja Senna? Toda codos. Decía que una cometa es una forma de agarrarse soltando hilo. | 老塞娜？瘦得全身都是手肘。她說，風箏是一種靠放線來抓住的方法。
? You should get some sleep. | 좀 자야 해요. | Deberías dormir un poco. | 你該睡一下。 +a
  a: I'll sleep here. The fog's very soft. | 여기서 잘게요. 안개가 아주 포근해요. | Dormiré aquí. La niebla es muy suave. | 我就睡這裡。霧好柔軟。
end
g: brought a blanket. two | 담요 가져옴. 두 장 | traje una manta. dos | 拿了毯子。兩條
[MSG;a11_1_a]

room 2 at=19:00 with=a,v
title Paper and cane | 종이와 대나무 | Papel y caña | 紙與竹
[Bgm;v]
in you
v: Parcel for Ivrel. Forty canes and a roll of white paper. | 이브렐 앞 소포요. 대나무 살 마흔 개에 흰 종이 한 두루마리요. | Paquete para Ivrel. Cuarenta cañas y un rollo de papel blanco. | 伊芙芮的包裹。四十根竹條和一捲白紙。
a: I didn't order... oh. I did. I must have decided something in my sleep. | 전 주문 안 했는... 아. 했네요. 자면서 뭔가를 결심했나 봐요. | Yo no he pedido... oh. Sí que lo pedí. Debí de decidir algo en sueños. | 我沒有訂……啊。我訂了。我大概是在睡夢中決定了什麼。
? You're making a kite. | 연을 만들려는 거군요. | Vas a hacer una cometa. | 你要做風箏。 ++a
  a: My hands are. I'm waiting to be told why. | 제 손이요. 저는 왜인지 알려 주길 기다리는 중이에요. | Mis manos sí. Yo espero a que me digan por qué. | 是我的手要做。我還在等它們告訴我為什麼。
? It can wait in its wrapping. | 포장한 채로 놔둬도 돼요. | Puede esperar envuelto. | 它可以先包著等。 +a
  a: It's had a long crossing. I'll just let it breathe. | 먼 바다를 건너왔잖아요. 숨 좀 쉬게 해 줄래요. | Ha hecho una travesía larga. Solo voy a dejar que respire. | 它橫渡了好長一段海路。我讓它透透氣就好。
end
v: No charge. Senna overpaid me once. | 요금은 됐소. 세나가 예전에 더 치른 적이 있으니. | No se cobra. Senna me pagó de más una vez. | 不收錢。塞娜以前多付過我一次。

script sa12 key=IVREL_AFTER_2 present=sap12 route=sa group=IVREL_AFTER_2

room 1 at=12:00 with=a,r,s
title A cold machine | 차가운 기계 | Una máquina de frío | 製冷的機器
[Bgm;r]
in you
r: I can build a freezer that'll hold it for ever. It'd stop falling, mind. It'd just hang there. | 영원히 보관할 냉동고를 만들어 줄 수 있어. 대신 내리는 건 멈출 거야. 그냥 거기 떠 있겠지. | Puedo construir un congelador que la conserve para siempre. Eso sí, dejaría de caer. Se quedaría ahí colgada. | 我可以做一台冷凍機，讓它永遠保存下去。不過它就不會再落下了。只會懸在那裡。
s: It would then be, strictly, ice. | 엄밀히 말하면 그건 얼음이 되겠지요. | Entonces sería, en rigor, hielo. | 嚴格來說，那樣就是冰了。
a: For ever is what I asked for. It sounded different when it was... | 영원히. 제가 바란 게 그거였어요. 그땐 다르게 들렸는데, 그게 아직... | Para siempre es lo que pedí. Sonaba distinto cuando era... | 我求的就是永遠。那時聽起來不一樣，因為它還是……
r: Impossible? | 불가능했을 때? | ¿Imposible? | 不可能的？
a: Yes. So that's how it feels. | 네. 이런 기분이구나. | Sí. Así que esto es lo que se siente. | 對。原來是這種感覺。
? What do you love about it? | 그 눈의 어디가 좋아요? | ¿Qué es lo que te gusta de ella? | 你喜歡它哪一點？ ++a
  a: The way that it comes down. Oh. | 내려오는 모습이요. 아. | Cómo cae. Oh. | 它落下來的樣子。啊。
? There's no hurry to choose. | 서둘러 고를 필요 없어요. | No hay prisa por elegir. | 不急著選。 +a
  a: There's a little hurry. It's on my shoes. | 조금은 급해요. 제 신발에 떨어지고 있거든요. | Hay un poco de prisa. Me está cayendo en los zapatos. | 有一點急。它滴到我鞋子上了。
end
r: I'll leave the plans on the shelf. I won't be hurt if they get damp. | 설계도는 선반에 둘게. 젖어도 서운해하지 않을게. | Dejaré los planos en el estante. No me ofenderé si se mojan. | 設計圖我放架子上。要是弄濕了，我也不會難過。

script sa13 key=IVREL_AFTER_3 present=sap13 route=sa group=IVREL_AFTER_3

room 1 at=12:00 with=a,j,h
title A wind for tomorrow | 내일의 바람 | Un viento para mañana | 明天的風
[Bgm;h]
in you
a: The kite's finished. It has a pocket, the size of a jar. I didn't plan that either. | 연이 다 됐어요. 병만 한 주머니가 달렸어요. 그것도 계획한 건 아니었는데. | La cometa está terminada. Tiene un bolsillo del tamaño de un tarro. Eso tampoco lo planeé. | 風箏做好了。上面有個口袋，剛好罐子那麼大。這也不是我計畫的。
h: Tomorrow at dusk: a steady north wind, and very cold high up. I am being accurate, dear. It is my present to you. | 내일 해 질 녘: 꾸준한 북풍, 높은 곳은 아주 추움. 정확하게 말하는 거란다, 얘야. 너에게 주는 내 선물이야. | Mañana al anochecer: viento del norte constante, y mucho frío en altura. Estoy siendo exacta, cielo. Es mi regalo para ti. | 明天黃昏：穩定的北風，高空非常寒冷。我這次說的是準的，親愛的。這是我送你的禮物。
j: UP THERE IT'D BE REAL SNOW AGAIN. FOR ABOUT TEN MINUTES | 저 위에선 다시 진짜 눈이 될 거야!! 한 십 분쯤!! | AHÍ ARRIBA VOLVERÍA A SER NIEVE DE VERDAD. UNOS DIEZ MINUTOS | 在那上面它會再變回真的雪！！大概十分鐘！！
a: Ten minutes, or for ever. | 십 분, 아니면 영원히. | Diez minutos, o para siempre. | 十分鐘，或是永遠。
? I'll be there for either. | 어느 쪽이든 곁에 있을게요. | Estaré ahí sea cual sea. | 不管哪一個，我都會在。 ++a
  a: Then neither is quite so large. | 그럼 어느 쪽도 그렇게 크진 않네요. | Entonces ninguno es tan grande. | 那兩個都沒那麼巨大了。
? Senna would know. | 세나 할머니라면 아실 텐데. | Senna lo sabría. | 塞娜會知道的。 +a
  a: She'd say that my knots were slack. And then she'd go up the hill. | 제 매듭이 헐겁다고 하시겠죠. 그러고는 언덕을 올라가셨을 거예요. | Diría que tengo los nudos flojos. Y luego subiría la colina. | 她會說我的結打得太鬆。然後就往山丘上走。
end
h: Wear the earmuffs. | 귀마개는 꼭 하거라. | Ponte las orejeras. | 戴上耳罩。

script sa14 key=IVREL_AFTER_4 present=sap14 route=sa group=IVREL_AFTER_4

room 1 at=08:00 with=a,y party
title The hill or the shelf | 언덕 아니면 선반 | La colina o el estante | 山丘或架子
[Bgm;a_sad]
in you
y: I've made you a garland. It's for whichever you decide. It goes with both. | 화관을 만들었어요. 어느 쪽을 고르든 쓰시라고요. 둘 다 어울려요. | Te he hecho una guirnalda. Es para lo que decidas. Pega con las dos cosas. | 我幫你編了花環。不管你決定哪一個都能戴。兩個都配。
a: There's a spoonful left. I keep starting the sentence and I can't find the end. | 한 숟가락 남았어요. 자꾸 문장을 시작하는데 끝을 못 찾겠어요. | Queda una cucharada. No paro de empezar la frase y no le encuentro el final. | 只剩一湯匙了。我一直開始說那句話，卻找不到結尾。
a: Keeper, you finish it. I think that I'm going to... | 보호자님이 끝내 줘요. 아무래도 저는... | Termínala tú. Creo que voy a... | 保管員，你幫我說完。我想我要……
? ...fly it. | ...날려 보낼래요. | ...echarla a volar. | ……讓它飛走。 ++a
  a: Yes. That's how it went. | 네. 그렇게 끝나는 문장이었어요. | Sí. Así era como seguía. | 對。原來是這樣說的。
? ...keep it a little longer. | ...조금 더 간직할래요. | ...guardarla un poco más. | ……再多留它一會兒。 +a
  [TRIGGER;ane]
  a: Yes. I'm not ready, and that's allowed. | 네. 아직 준비가 안 됐어요. 그래도 괜찮은 거죠. | Sí. Todavía no es el momento, y eso está permitido. | 對。我還沒準備好，這也是可以的。
end
y: I'll bring a flask. | 보온병 챙겨 갈게요. | Llevaré un termo. | 我會帶保溫瓶去。

script sage key=IVREL_AFTER_4_GOOD_END route=sa group=IVREL_AFTER_4_GOOD_END,IVREL_AFTER_4_GOOD_END_EXTRA voices=sage download=sa

room 0 at=18:00 with=a
title Letting out | 줄을 풀다 | Soltar hilo | 放線
[Bgm;light]
a: I'm on the hill. The wind came, just as she said. | 언덕이에요. 바람이 왔어요. 말한 그대로. | Estoy en la colina. Ha llegado el viento, tal como dijo. | 我在山丘上。風來了，就像她說的那樣。
novel
[Bg;open_sky]
> The kite goes up until it is a full stop. Ivrel pulls the thread that lifts the lid. | 연은 마침표만 해질 때까지 올라간다. 이브렐이 뚜껑을 여는 실을 당긴다. | La cometa sube hasta quedar en un punto final. Ivrel tira del hilo que levanta la tapa. | 風箏越飛越高，直到變成一個句點。伊芙芮拉動掀開蓋子的那條線。
> For a while, nothing. Then it snows on the apple blossom, on the harbour, on everybody. | 한동안은 아무 일도 없다. 그러다 사과꽃 위에, 항구 위에, 모두의 위에 눈이 내린다. | Durante un rato, nada. Luego nieva sobre los manzanos en flor, sobre el puerto, sobre todo el mundo. | 有好一會兒，什麼都沒發生。然後，雪落在蘋果花上、港口上、每個人身上。
a: \std\sa\0\1\m I'd forgotten that it was this big. I'd only been looking at it through the jar. | \std\sa\0\1\m 이렇게 큰 줄 잊고 있었어요. 병 너머로만 보고 있었으니까. | \std\sa\0\1\m Había olvidado que era tan grande. Solo la había mirado a través del tarro. | \std\sa\0\1\m 我都忘了它有這麼大。我一直只隔著罐子看它。
a: It's landing on you too. Good. Now it's the one that we... | 당신한테도 내리네요. 좋아요. 이제 이건 우리가... | También te está cayendo encima. Bien. Ahora es la última con la que tú y yo... | 雪也落在你身上了。太好了。現在它就是我們……
> You say: flew a kite in. | 당신이 말한다. 함께 연을 날렸던 눈. | Tú dices: volamos una cometa. | 你說：一起放風箏時下的雪。
end
[GameOver;good]

script sane key=IVREL_AFTER_4_NORMAL_END route=sa group=IVREL_AFTER_4_NORMAL_END,IVREL_AFTER_4_NORMAL_END_EXTRA voices=sane download=sa

room 0 at=18:00 with=a
title One flake | 눈 한 송이 | Un copo | 一片雪花
[Bgm;a2]
a: Nerith's machine is running. It hums in B flat. | 네리스의 기계가 돌아가요. 내림나 음으로 웅웅거려요. | La máquina de Nerith está en marcha. Zumba en si bemol. | 奈莉絲的機器在運轉了。它用降B調嗡嗡作響。
novel
[Bg;fog_cellar]
> One flake hangs in the middle of the jar, perfectly still. | 눈송이 하나가 병 한가운데에 꼼짝 않고 떠 있다. | Un copo cuelga en mitad del tarro, completamente inmóvil. | 一片雪花懸在罐子正中央，一動也不動。
a: \std\sa\0\0\m It'll finish falling when I'm ready. I've hung the kite where it can see. | \std\sa\0\0\m 제가 준비되면 마저 내릴 거예요. 연은 눈이 볼 수 있는 곳에 걸어 뒀어요. | \std\sa\0\0\m Terminará de caer cuando llegue el momento. He colgado la cometa donde pueda verla. | \std\sa\0\0\m 等我準備好，它就會落完。我把風箏掛在它看得到的地方。
a: Come back next spring, and ask me again. | 내년 봄에 다시 와서 또 물어봐 줘요. | Vuelve la próxima primavera y pregúntamelo otra vez. | 明年春天再來，再問我一次。
end
[GameOver;normal]

texts ivrel_text_message

text a11_0_v
v: Welcome back. Bring a coat. | 돌아온 걸 환영하오. 외투 챙기시오. | Me alegra verte de vuelta. Trae abrigo. | 歡迎回來。帶件外套。

text a11_2_v
v: Parcel delivered. Ivrel is holding it like a baby. | 소포 배달 완료. 이브렐이 아기처럼 안고 있소. | Paquete entregado. Ivrel lo sostiene como a un bebé. | 包裹送到了。伊芙芮像抱嬰兒一樣抱著它。

text a11_2_a
a: You missed the paper arriving. It's very white. I'll tell you when it's something. | 종이가 도착할 때 못 봤죠. 아주 하얘요. 뭔가가 되면 알려 줄게요. | Te perdiste la llegada del papel. Es muy blanco. Te avisaré cuando sea algo. | 你錯過了紙送到的時候。它好白。等它變成什麼了再告訴你。

text a12_1_s
s: You were absent from a discussion of eternity. Minutes are available. Regards, Corvin. | 보호자님께서는 영원에 관한 논의에 불참하셨습니다. 회의록은 열람 가능합니다. 코르빈 드림. | Estuvo ausente de un debate sobre la eternidad. Las actas están disponibles. Atentamente, Corvin. | 您缺席了一場關於永恆的討論。會議紀錄可供查閱。柯爾文敬上。

text a12_1_r
r: Offered Ivrel a freezer. Feel like a villain. Look in on them? | 이브렐한테 냉동고를 제안했어. 악당이 된 기분이야. 가서 좀 봐 줄래? | Le he ofrecido un congelador a Ivrel. Me siento una villana. ¿Te pasas a ver a Ivrel? | 我提議幫伊芙芮做冷凍機。感覺自己像個壞人。你能去看看伊芙芮嗎？

text a13_1_j
j: KITE'S DONE. IT'S GORGEOUS. WHERE WERE YOU | 연 완성!! 완전 예뻐!! 너 어디 있었어!! | LA COMETA ESTÁ LISTA. ES PRECIOSA. DÓNDE ESTABAS | 風箏做好了！！超漂亮！！你跑哪去了！！

text a13_1_h
h: North wind tomorrow, my barometer. Do not miss that as well. | 내일은 북풍이란다, 나의 기압계야. 그것까지 놓치지는 마라. | Mañana, viento del norte, barómetro mío. No te lo pierdas también. | 明天吹北風，我的氣壓計。這個可別再錯過了。

text a14_1_g
g: one spoonful left | 한 숟가락 남음 | queda una cucharada | 剩一湯匙

text a14_1_h
h: The wind is in the wings, dear. | 바람이 무대 옆에서 대기 중이란다, 얘야. | El viento espera entre bastidores, cielo. | 風已經在側台候場了，親愛的。

text a14_1_y
y: I've saved you some of the flask. | 보온병에 당신 몫을 좀 남겨 뒀어요. | Te he guardado un poco del termo. | 保溫瓶裡幫你留了一些。

text a14_1_j
j: HILL. DUSK. RUN | 언덕!! 해 질 녘!! 뛰어!! | COLINA. ANOCHECER. CORRE | 山丘！！黃昏！！快跑！！

text a14_1_s
s: Your attendance is requested, and would be liked. Regards, Corvin. | 참석을 요청드립니다. 와 주시면 기쁘겠습니다. 코르빈 드림. | Se solicita su asistencia, y se agradecería. Atentamente, Corvin. | 敬請出席，您若能來，我們會很高興。柯爾文敬上。

texts ivrel_text_message_mc_answered

text a11_1_a
a: Thank you for sitting up with a jar. | 병 곁에서 밤새워 줘서 고마워요. | Gracias por pasar la noche en vela con un tarro. | 謝謝你陪一個罐子守夜。
