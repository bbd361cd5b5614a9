# The free talks of the after-ending hub, of Nerith's notebook and of the Tolvek after story.

talk h
h: Come closer, my barometer. I am not going to project. | 더 가까이 오렴, 나의 기압계야. 목소리를 크게 내진 않을 거란다. | Acércate, barómetro mío. No voy a proyectar la voz. | 靠近一點，我的氣壓計。我不打算放聲。
h: For years I was wrong on purpose, and it was very restful. Then you came and believed me anyway, and I had to start deserving it. | 나는 몇 년이고 일부러 틀렸고, 그건 아주 편했지. 그런데 네가 와서 그래도 나를 믿어 주는 바람에, 그 믿음에 걸맞은 사람이 되어야 했단다. | Durante años me equivoqué a propósito, y era muy descansado. Luego llegaste tú y me creíste de todos modos, y tuve que empezar a merecerlo. | 多年來我故意報錯，那樣很輕鬆。後來你來了，還是相信我，我只好開始讓自己配得上。
h: Tomorrow will be mild. I know because you are coming to tea. | 내일은 온화하겠다. 네가 차 마시러 올 테니 아는 거란다. | Mañana será templado. Lo sé porque vienes a tomar el té. | 明天會很溫和。我知道，因為你要來喝茶。

talk spc_h
h: I forecast snow, and it snowed. Children are thanking me in the street. | 눈이 온다고 예보했더니, 정말 눈이 왔단다. 아이들이 길에서 나한테 고맙다고 하는구나. | Pronostiqué nieve, y nevó. Los niños me dan las gracias por la calle. | 我預報下雪，結果真的下了。孩子們在街上跟我道謝。
h: I have kept you the end of the pudding with the coin in it. Act surprised. | 동전 든 푸딩 끝 조각을 네 몫으로 남겨 뒀다. 놀란 척하렴. | Te he guardado el trozo del pudin que lleva la moneda. Finge que te sorprende. | 我幫你留了藏著硬幣的那塊布丁。記得裝作很驚訝。

talk vd_h
h: I have received forty cards, and wrote only thirty-nine of them. | 카드를 마흔 장 받았는데, 내가 쓴 건 서른아홉 장뿐이란다. | He recibido cuarenta tarjetas, y solo escribí treinta y nueve. | 我收到四十張卡片，其中只有三十九張是我自己寫的。
h: The other one is on my pillow. Your spelling is a scandal. Never change it. | 나머지 한 장은 내 베개 위에 있지. 네 맞춤법은 엉망이더구나. 절대 고치지 마라. | La otra está en mi almohada. Tu ortografía es un escándalo. No la cambies nunca. | 剩下那張在我枕頭上。你的錯字多得離譜。千萬別改。

talk spf_h
h: Today everybody tells lies about the weather. Amateurs. | 오늘은 다들 날씨 거짓말을 하는구나. 아마추어들. | Hoy todo el mundo miente sobre el tiempo. Aficionados. | 今天大家都在拿天氣說謊。一群外行。
h: So I went about saying nothing but the truth. I told Corvin that he is loved. He is still checking the date. | 그래서 난 진실만 말하고 다녔단다. 코르빈한테 사랑받고 있다고 했지. 아직도 날짜를 확인하고 있더구나. | Así que me dediqué a decir solo la verdad. Le dije a Corvin que se le quiere. Todavía está comprobando la fecha. | 所以我到處只說真話。我跟柯爾文說，有人愛他。他到現在還在確認日期。

talk vr_h
h: Tolvek once heard my whole second act without a word. At the end he said that the tide had turned. | 톨베크가 한번은 내 2막을 한마디 없이 끝까지 들었단다. 다 끝나니까 물때가 바뀌었다고 하더구나. | Una vez Tolvek escuchó todo mi segundo acto sin decir palabra. Al final dijo que había cambiado la marea. | 托維克有次一聲不吭聽完了我整個第二幕。結束時他說，潮水轉向了。
h: It is the finest review that I have ever had. | 내가 받아 본 최고의 평이었지. | Es la mejor crítica que he tenido nunca. | 這是我得過最好的評語。

talk ur_h
h: Thirty-one years of nightly performances, to an empty sea, and never once late. | 삼십일 년 동안 밤마다 텅 빈 바다를 향해 공연하고, 한 번도 늦은 적이 없다니. | Treinta y un años de funciones cada noche, ante un mar vacío, y ni una sola vez tarde. | 三十一年來每晚對著空蕩蕩的大海演出，從沒遲到過一次。
h: I have asked that wireless for lessons. | 그 무전기한테 가르쳐 달라고 했단다. | Le he pedido clases a esa radio. | 我已經請那台無線電教我了。

talk sa_h
h: Ivrel finishes my sentences. Nobody has ever found the end of one before. | 이브렐은 내 말을 끝맺어 준단다. 지금까지 아무도 내 문장의 끝을 찾지 못했는데. | Ivrel termina mis frases. Nadie les había encontrado nunca el final. | 伊芙芮會幫我把話說完。以前從沒人找得到我句子的結尾。
h: I saw that snow go up, you know. I had no remarks. Tell no one. | 그 눈이 올라가는 걸 나도 봤단다. 아무 말도 안 나오더구나. 아무한테도 말하지 마라. | Vi subir aquella nieve, ¿sabes? No tuve nada que comentar. No se lo digas a nadie. | 那場雪往上飛的時候我也看到了。我一句話也說不出來。別告訴任何人。

talk hdlc_h
h: Daltorvane. You may use all of it, now that you have seen all of me. | 달토르베인. 이제 나를 전부 봤으니, 이름도 전부 불러도 된단다. | Daltorvane. Puedes usarlo entero, ahora que me has visto entera. | 達爾托爾雯。你已經看過完整的我，現在可以叫我完整的名字了。
h: There was a night when I nearly let the storm have the last word. Thank you for interrupting. | 폭풍에게 마지막 말을 넘겨줄 뻔한 밤이 있었지. 끼어들어 줘서 고맙다. | Hubo una noche en que casi dejé que la tormenta dijera la última palabra. Gracias por interrumpir. | 曾經有一晚，我差點讓暴風雨說了最後一句話。謝謝你打斷它。

talk g
g: hello. this is my voice | 안녕. 이게 내 목소리 | hola. esta es mi voz | 你好。這是我的聲音
g: not used much. good condition | 별로 안 씀. 상태 좋음 | poco usada. buen estado | 不常用。狀況良好
g: thanks for staying up. always | 늘 깨어 있어 줘서 고마워 | gracias por no irte a dormir. siempre | 謝謝你總是陪我熬夜

talk spc_g
g: knitted you a hat | 모자 떠 줬음 | te he tejido un gorro | 幫你織了頂帽子
g: same as mine. no reason | 내 거랑 똑같음. 별 이유 없음 | igual que el mío. porque sí | 跟我的一樣。沒什麼原因

talk vd_g
g: found a pink fog | 분홍 안개 찾았음 | encontré una niebla rosa | 找到一團粉紅色的霧
g: jarred it. it's yours. shush | 병에 담았음. 네 거. 쉿 | la he metido en un tarro. es tuya. chist | 裝罐了。給你的。噓

talk spf_g
g: i am a morning person | 나는 아침형 인간 | soy una persona madrugadora | 我是晨型人
g: that was my joke. exhausting | 농담이었음. 피곤함 | eso era mi broma. agotador | 剛剛那是我的笑話。好累

talk vr_g
g: tolvek brought me here | 톨베크가 여기로 데려다줬음 | tolvek me trajo aquí | 托維克帶我來這裡的
g: never asked why. good man | 이유는 안 물었음. 좋은 사람 | nunca preguntó por qué. buen hombre | 從沒問為什麼。好人

talk ur_g
g: heard that voice every night | 그 목소리 매일 밤 들었음 | oía esa voz cada noche | 每晚都聽到那個聲音
g: should have answered. do now | 대답했어야 했는데. 이제는 함 | debí contestar. ahora lo hago | 早該回答的。現在會了

talk sa_g
g: ivrel opened their jar too | 이브렐도 병을 열었음 | ivrel también abrió su tarro | 伊芙芮也打開罐子了
g: we have a club. quiet | 우리 모임 생겼음. 조용한 | tenemos un club. callado | 我們組了個社團。安靜的

talk s
s: Is it recording? Statement of Corvin, chief clerk, made freely. | 녹음되고 있습니까? 수석 서기 코르빈의 자발적 진술입니다. | ¿Está grabando? Declaración de Corvin, oficial mayor, prestada libremente. | 在錄了嗎？主任書記柯爾文之自願陳述。
s: In forty years I broke one rule, and I was frightened of it every day. You read the page and simply handed it back. | 사십 년 동안 규칙을 딱 하나 어겼고, 그 일이 매일 두려웠습니다. 보호자님은 그 페이지를 읽고, 그저 돌려주셨지요. | En cuarenta años rompí una norma, y me dio miedo todos los días. Usted leyó la página y sencillamente la devolvió. | 四十年來我只違反過一條規定，每天都為此害怕。您讀了那一頁，只是把它還了回去。
s: There is no form for what I owe you. I have looked. Regards. No: warm regards. | 제가 보호자님께 진 빚을 적을 서식은 없습니다. 찾아봤습니다. 코르빈 드림. 아니, 마음을 담아 드림. | No hay impreso para lo que le debo. Lo he buscado. Atentamente. No: afectuosamente. | 我欠您的，沒有哪張表格填得下。我找過了。柯爾文敬上。不，是柯爾文衷心敬上。

talk spc_s
s: I have wrapped your present in triplicate. | 선물을 세 부로 포장했습니다. | He envuelto su regalo por triplicado. | 我把您的禮物包成一式三份。
s: The top copy is for you. I shall keep the carbon, and think of you when I file it. | 원본은 보호자님 것입니다. 사본은 제가 보관하고, 철할 때마다 보호자님을 생각하겠습니다. | El original es para usted. Yo me quedaré la copia en papel carbón, y pensaré en usted al archivarla. | 正本給您。複寫本我留著，歸檔時就會想起您。

talk vd_s
s: Roses are red, subject to inspection. | 장미는 붉다. 단, 검사 결과에 따라. | Las rosas son rojas, a reserva de inspección. | 玫瑰是紅的，尚待檢驗。
s: I had a second line, but I became emotional. Please see the attached. | 둘째 줄도 있었는데, 감정이 북받쳐서요. 첨부 문서를 참조해 주십시오. | Tenía un segundo verso, pero me emocioné. Véase el anexo. | 本來還有第二行，但我太激動了。請參閱附件。

talk spf_s
s: Somebody has put my stapler in a cloud. | 누가 제 스테이플러를 구름 속에 넣어 두었습니다. | Alguien ha metido mi grapadora en una nube. | 有人把我的釘書機放進雲裡了。
s: I have retaliated by dating a memorandum the second of April. I have not slept since. | 보복으로 회람 하나에 4월 2일 날짜를 적었습니다. 그 뒤로 한숨도 못 잤습니다. | He tomado represalias fechando un memorándum el dos de abril. No he dormido desde entonces. | 我的報復是把一份備忘錄的日期寫成四月二日。從那之後我就睡不著了。

talk vr_s
s: Tolvek and I have said good morning for thirty years. Last week he added: Corvin. | 톨베크와 저는 삼십 년 동안 아침 인사를 나눴습니다. 지난주에 그가 "코르빈"이라고 덧붙였습니다. | Tolvek y yo llevamos treinta años dándonos los buenos días. La semana pasada añadió: Corvin. | 托維克和我互道早安三十年了。上週他多加了一句：柯爾文。
s: I feel that things are moving very fast. | 일이 아주 빠르게 진행되는 것 같습니다. | Tengo la sensación de que las cosas van muy deprisa. | 我覺得事情進展得非常快。

talk ur_s
s: Our newest colleague has never taken a day's leave. I calculate that it is owed two years. | 저희의 새 동료는 하루도 휴가를 쓴 적이 없습니다. 계산해 보니 이 년 치가 밀려 있습니다. | Nuestra colega más reciente nunca se ha tomado un día libre. Calculo que se le deben dos años. | 我們最新的同事從沒請過一天假。我算過，累積了兩年的假。
s: It has asked to spend them on the windowsill. | 그 휴가를 창턱에서 보내고 싶다고 합니다. | Ha pedido pasarlos en el alféizar. | 它申請在窗台上度過。

talk sa_s
s: Item 3090, one snowfall, returned to the sky by its owner. | 3090번 물품, 눈 한 차례. 소유자가 하늘로 반환함. | Objeto 3090, una nevada, devuelta al cielo por su titular. | 3090號物品，降雪一場，由物主歸還天空。
s: There is no column for that. I have ruled one in. I hope that we shall need it again. | 그런 칸은 없었습니다. 새로 줄을 그어 만들었습니다. 또 쓸 일이 있기를 바랍니다. | No hay columna para eso. He trazado una. Espero que volvamos a necesitarla. | 沒有那一欄。我畫了一欄。希望以後還用得到。

talk sa_d
d: Honk. | 꽥. | Cuac. | 嘎。
d: Honk, honk. Honk. | 꽥, 꽥. 꽥. | Cuac, cuac. Cuac. | 嘎，嘎。嘎。
d: ... Honk. | ... 꽥. | ... Cuac. | …… 嘎。

talk y
y: Hello. Sorry, is this too close? I've never talked to a microphone. It seems nice. | 안녕하세요. 죄송해요, 너무 가까운가요? 마이크한테 말하는 건 처음이에요. 좋은 애 같아요. | Hola. Perdón, ¿estoy demasiado cerca? Nunca le había hablado a un micrófono. Parece majo. | 你好。抱歉，這樣太近了嗎？我從沒對著麥克風說過話。它看起來人很好。
y: I used to think that if I kept everyone else's weather alive, mine wouldn't mind being left. It did mind. It just waited very politely. | 남들 날씨를 잘 살려 두면, 제 날씨는 버려져도 괜찮아할 줄 알았어요. 안 괜찮았어요. 그냥 아주 공손하게 기다렸을 뿐이에요. | Antes pensaba que si mantenía vivo el tiempo de los demás, al mío no le importaría que lo dejaran. Sí le importaba. Solo esperó con mucha educación. | 我以前以為，只要把別人的天氣照顧好，我自己的天氣被丟下也不會介意。它其實很介意。只是很有禮貌地等著。
y: Anyway, I'm happy. Look: not a drop. | 아무튼, 저 행복해요. 보세요, 한 방울도 안 와요. | En fin, soy feliz. Mira: ni una gota. | 總之，我很幸福。你看：一滴雨都沒有。

talk spc_y
y: I couldn't bear to cut a tree, so I've decorated a leek. | 나무를 자르는 건 차마 못 하겠어서, 대파를 장식했어요. | No soportaba la idea de cortar un árbol, así que he decorado un puerro. | 我捨不得砍樹，所以裝飾了一根韭蔥。
y: There's something under it for you. It's another leek. But I chose it specially. | 그 밑에 선물이 있어요. 또 대파예요. 그래도 특별히 고른 거예요. | Debajo hay algo para ti. Es otro puerro. Pero lo he elegido especialmente. | 底下有給你的禮物。是另一根韭蔥。不過是我特別挑的。

talk vd_y
y: I grew you a flower, and then it seemed so settled that I didn't like to pick it. | 꽃을 한 송이 키웠는데, 너무 자리를 잘 잡아서 꺾기가 미안하더라고요. | Te he cultivado una flor, y luego parecía tan a gusto que no quise cortarla. | 我為你種了一朵花，可是它看起來住得很安穩，我捨不得摘。
y: So you'll have to come and visit it. Daily would be best. For the flower. | 그러니까 보러 와 주셔야 해요. 매일이면 제일 좋고요. 꽃을 위해서요. | Así que tendrás que venir a visitarla. Lo mejor sería a diario. Por la flor. | 所以你得來看它。最好每天來。為了花。

talk spf_y
y: I told Mirelka that her lace was undone, and it wasn't. | 미렐카한테 신발 끈 풀렸다고 했는데, 안 풀렸었어요. | Le dije a Mirelka que llevaba el cordón desatado, y no era verdad. | 我跟米蕾卡說她鞋帶鬆了，其實沒有。
y: I've written to apologise. I don't think that I'm cut out for crime. | 사과 편지를 썼어요. 저는 범죄에 소질이 없나 봐요. | Le he escrito para pedirle perdón. Creo que no valgo para el crimen. | 我寫了信道歉。我大概不是犯罪的料。

talk vr_y
y: Tolvek carries my seedlings in the wheelhouse, where it's warm. | 톨베크 씨가 제 모종을 따뜻한 조타실에 실어 날라 줘요. | Tolvek lleva mis plantones en la cabina del timón, donde hace calor. | 托維克把我的幼苗放在溫暖的駕駛艙裡載運。
y: He thinks I don't know that he sings to them. | 모종한테 노래 불러 주는 걸 제가 모르는 줄 알아요. | Cree que no sé que les canta. | 他以為我不知道他會唱歌給它們聽。

talk ur_y
y: The wireless reads the forecast to my strays at bedtime. | 무전기가 잘 시간이면 제 길 잃은 날씨들한테 예보를 읽어 줘요. | La radio les lee el pronóstico a mis extraviadas a la hora de dormir. | 無線電每晚睡前都會唸預報給我那些走失的天氣聽。
y: The little gales like hearing about the big ones. | 꼬마 돌풍들은 큰 돌풍 얘기를 좋아하거든요. | A los vendavales pequeños les gusta oír hablar de los grandes. | 小強風們喜歡聽大強風的故事。

talk sa_y
y: Where Ivrel's snow came down, there are snowdrops. In May. | 이브렐의 눈이 내린 자리에 설강화가 피었어요. 5월에요. | Donde cayó la nieve de Ivrel hay campanillas de invierno. En mayo. | 伊芙芮的雪落下的地方，開了雪花蓮。在五月。
y: I haven't told them that they're late. They came as soon as they could. | 늦었다고는 말 안 했어요. 올 수 있을 때 바로 온 거니까요. | No les he dicho que llegan tarde. Vinieron en cuanto pudieron. | 我沒跟它們說遲到了。它們是一有辦法就趕來的。

talk j
j: IS IT ON? Oh. I don't have to shout? Huh. So this is what I sound like. | 켜졌어?! 아. 소리 안 질러도 돼? 흠. 내 목소리가 이렇구나. | ¿ESTÁ ENCENDIDO? Ah. ¿No tengo que gritar? Vaya. Así que así sueno. | 開了嗎？！喔。我不用用喊的？嗯。原來我的聲音是這樣。
j: I'm loud because it's windy up there. And because if you're loud, nobody asks whether you're scared. | 내가 시끄러운 건 위에 바람이 세서야. 그리고 시끄러우면 아무도 무섭냐고 안 묻거든. | Soy ruidosa porque ahí arriba hace viento. Y porque si eres ruidosa, nadie te pregunta si tienes miedo. | 我很吵，是因為上面風很大。也因為只要夠吵，就沒人會問你怕不怕。
j: You asked anyway. That was really annoying. Do it again some time. | 근데 넌 그래도 물어봤지. 진짜 짜증 났어. 언제 또 물어봐 줘. | Tú me lo preguntaste igual. Fue un fastidio. Vuelve a hacerlo algún día. | 你還是問了。超煩的。改天再問我一次。

talk spc_j
j: I DELIVERED THE PRESENTS BY BALLOON. Most went down the right chimney! | 선물은 열기구로 배달했어!!! 대부분은 맞는 굴뚝으로 들어갔어! | HE REPARTIDO LOS REGALOS EN GLOBO. ¡Casi todos han caído por la chimenea correcta! | 我用熱氣球送禮物！！！大部分都掉進對的煙囪了！
j: Yours I'm bringing by hand. I didn't want to drop that one. | 네 건 직접 들고 갈 거야. 그건 떨어뜨리기 싫었어. | El tuyo te lo llevo en mano. Ese no quería dejarlo caer. | 你的我要親手送過去。那份我不想摔了。

talk vd_j
j: I wrote your name in the sky! I ran out of fuel after two letters! | 하늘에 네 이름 썼어! 두 글자 쓰고 연료 떨어졌어! | ¡He escrito tu nombre en el cielo! ¡Me quedé sin combustible tras dos letras! | 我把你的名字寫在天上了！寫了兩個字就沒油了！
j: The rest is implied. | 나머진 알아서 상상해. | El resto se sobreentiende. | 剩下的你自己意會。

talk spf_j
j: I told everyone I'd be careful today AND THEY FELL FOR IT. | 오늘 조심하겠다고 했더니 다들 속았어!!! | Le dije a todo el mundo que hoy tendría cuidado Y SE LO CREYERON. | 我跟大家說今天會小心，結果大家都信了！！！
j: Then I was, a bit, because you were watching. So who's the fool? | 그래 놓고 좀 조심하긴 했어. 네가 보고 있었으니까. 그럼 누가 속은 거야? | Y luego lo tuve, un poco, porque me estabas mirando. Entonces, ¿quién ha picado? | 結果我還真的小心了一點，因為你在看。那到底是誰被騙了？

talk vr_j
j: Tolvek has fished me out of the sea nine times. He keeps a towel with my name on. | 톨베크가 날 바다에서 건져 준 게 아홉 번이야. 내 이름 적힌 수건까지 갖고 다녀. | Tolvek me ha sacado del mar nueve veces. Tiene una toalla con mi nombre. | 托維克已經把我從海裡撈起來九次了。他還備了一條寫著我名字的毛巾。
j: That's love, that is. Damp, sarcastic love. | 그게 사랑이지. 축축하고 빈정거리는 사랑. | Eso es amor, eso. Amor húmedo y sarcástico. | 這就是愛。濕答答、愛挖苦人的愛。

talk ur_j
j: That voice once said: balloon, turn back. I thought it was my conscience! | 그 목소리가 한번은 "열기구, 회항하라"고 했어. 난 내 양심인 줄 알았지! | Una vez esa voz dijo: globo, da la vuelta. ¡Creí que era mi conciencia! | 那個聲音有次說：熱氣球，請返航。我還以為是我的良心！
j: Turns out I haven't got one. I've got a FRIEND. | 알고 보니 나한테 양심은 없더라. 친구가 있는 거였어!! | Resulta que no tengo. Tengo un AMIGO. | 結果我根本沒有良心。我有的是朋友！！

talk sa_j
j: Ivrel's kite went higher than me. On a STRING. | 이브렐 연이 나보다 높이 올라갔어. 줄에 매달려서!! | La cometa de Ivrel subió más alto que yo. Con un HILO. | 伊芙芮的風箏飛得比我還高。還是綁著線的！！
j: I'm not jealous. My eyes were watering because of the snow. | 질투하는 거 아니야. 눈 때문에 눈물이 난 거야. | No estoy celosa. Me lloraban los ojos por la nieve. | 我才沒嫉妒。是雪害我流眼淚。

talk v
v: Tolvek here. Tide's making. | 톨베크요. 물이 들어오고 있소. | Aquí Tolvek. Sube la marea. | 我是托維克。正在漲潮。
v: I've carried other people's words across that water all my life, and never had many of my own. You didn't seem to need many. | 평생 남의 말을 싣고 저 바다를 건너면서, 내 말은 별로 가져 본 적이 없소. 그쪽은 많은 말이 필요 없어 보이더군. | Toda mi vida he llevado las palabras de otros al otro lado del agua, y nunca he tenido muchas mías. Tú no parecías necesitar muchas. | 我這輩子都在替別人把話載過那片海，自己的話卻沒幾句。你看起來也不需要很多。
v: There's a seat by the stove. Nobody else sits in it now. | 난로 옆에 자리가 하나 있소. 이제 다른 사람은 거기 안 앉지. | Hay un asiento junto a la estufa. Ahora ya no se sienta nadie más. | 火爐旁有個位子。現在沒有別人坐了。

talk spc_v
v: No sailings today. I came down anyway, to tell her. | 오늘은 운항이 없소. 그래도 배한테 말해 주러 내려왔지. | Hoy no hay salidas. He bajado igualmente, para decírselo a ella. | 今天停航。我還是下來了，跟船說一聲。
v: There's a sprig of holly on the wheel. I don't know who did that. It was me. | 키에 호랑가시나무 가지가 하나 꽂혀 있소. 누가 했는지 모르겠군. 나요. | Hay una ramita de acebo en el timón. No sé quién la ha puesto. Fui yo. | 舵輪上插了一枝冬青。不知道是誰放的。是我。

talk vr_v
v: I used to think that a ferry never gets anywhere. Same two piers. | 연락선은 아무 데도 못 간다고 생각했었소. 늘 같은 부두 두 개뿐이니. | Antes pensaba que un ferri nunca llega a ninguna parte. Siempre los mismos dos embarcaderos. | 我以前覺得渡輪哪裡也到不了。永遠是同樣兩座碼頭。
v: Then you were on one of them. It makes a difference to the direction. | 그러다 그쪽이 그중 한 부두에 서 있었지. 그러니 방향이 달라지더군. | Luego tú estabas en uno de ellos. Eso cambia la dirección. | 後來你站在其中一座上。方向就不一樣了。

talk ur_v
v: I steered by that voice for years and never thanked it. | 몇 년이고 그 목소리를 듣고 키를 잡았는데, 한 번도 고맙다고 안 했소. | Me guié por esa voz durante años y nunca le di las gracias. | 我靠那個聲音掌舵好多年，卻從沒謝過它。
v: I sound the horn now, passing the mast. Twice. It knows. | 이제는 송신탑 앞을 지날 때 뱃고동을 울리오. 두 번. 그쪽도 알지. | Ahora toco la bocina al pasar por la antena. Dos veces. Ya lo sabe. | 現在經過電塔時我會鳴笛。兩聲。它懂的。

talk sa_v
v: Ivrel asked me what the tide was for letting go of things. | 이브렐이 뭔가를 놓아줄 때는 어느 물때가 좋으냐고 묻더군. | Ivrel me preguntó cuál es la marea para dejar ir las cosas. | 伊芙芮問我，放手該選什麼潮。
v: I said the ebb. But any will do, if someone's with you. | 썰물이라고 했소. 하지만 곁에 누가 있으면 아무 물때나 괜찮지. | Le dije que la vaciante. Pero cualquiera vale, si alguien te acompaña. | 我說退潮。不過只要有人陪著，什麼潮都行。

talk r
r: Nerith. Don't touch that, it's live. So am I, just about. | 네리스야. 그거 만지지 마, 전기 흐르니까. 나도 그렇고, 간신히. | Nerith. No toques eso, tiene corriente. Yo también, más o menos. | 我是奈莉絲。別碰那個，有電。我也有，勉強算是。
r: I like a fault. It's the only time that a thing tells you the truth about how it works. | 난 고장이 좋아. 물건이 자기가 어떻게 돌아가는지 솔직하게 말해 주는 유일한 때거든. | Me gustan las averías. Es el único momento en que una cosa te dice la verdad sobre cómo funciona. | 我喜歡故障。只有那時候，東西才會老實告訴你它是怎麼運作的。
r: People too. You found all of ours and didn't replace anybody. Good job. | 사람도 마찬가지야. 넌 우리 고장을 전부 찾아냈는데 아무도 갈아 치우지 않았어. 잘했어. | La gente también. Tú encontraste todas las nuestras y no sustituiste a nadie. Buen trabajo. | 人也一樣。你找出了我們所有的毛病，卻沒把誰換掉。幹得好。

talk spc_r
r: Nine hundred fairy lights on one socket. Don't tell the inspector. | 콘센트 하나에 꼬마전구 구백 개. 감사관한텐 비밀이야. | Novecientas lucecitas en un solo enchufe. No se lo digas a la inspectora. | 一個插座接九百顆小燈泡。別告訴督察。
r: If you see a glow in the north tonight, make a wish. Then bring a bucket. | 오늘 밤 북쪽에서 불빛이 보이면 소원을 빌어. 그다음에 양동이 가져오고. | Si esta noche ves un resplandor al norte, pide un deseo. Luego trae un cubo. | 今晚如果看到北邊有亮光，就許個願。然後拿桶子來。

talk vr_r
r: I offered to put a motor on Tolvek's foghorn. He said that it wouldn't be sincere. | 톨베크 무적에 모터를 달아 주겠다고 했더니, 그럼 진심이 아니게 된대. | Le ofrecí a Tolvek ponerle motor a la sirena de niebla. Dijo que entonces no sería sincera. | 我說要幫托維克的霧笛裝馬達。他說那樣就不真誠了。
r: I've thought about that more than I'd like. | 그 말을 생각보다 자주 곱씹게 돼. | He pensado en eso más de lo que me gustaría. | 這句話我想得比我願意的還多。

talk ur_r
r: I opened up that wireless. No battery. No valves. Nothing in there but a moth. | 그 무전기를 열어 봤어. 배터리도 없고, 진공관도 없고. 안에는 나방 한 마리뿐이었어. | Abrí esa radio. Sin pila. Sin válvulas. Dentro no había más que una polilla. | 我把那台無線電拆開了。沒電池。沒真空管。裡面只有一隻蛾。
r: It ran on being needed. I put the back on again, very gently. | 누군가 필요로 해 주는 힘으로 돌아가고 있었던 거야. 뒤판은 아주 살살 다시 닫아 줬어. | Funcionaba a base de que la necesitaran. Le volví a poner la tapa, con mucho cuidado. | 它是靠被需要運轉的。我很輕很輕地把背板裝回去。

talk sa_r
r: A wet kite string in a snow cloud. I gave Ivrel the full lecture. | 눈구름 속에 젖은 연줄이라니. 이브렐한테 제대로 한 소리 했지. | Un hilo de cometa mojado dentro de una nube de nieve. A Ivrel le solté la charla entera. | 濕的風箏線放進雪雲裡。我把伊芙芮從頭到尾訓了一頓。
r: Then I held the other end. Somebody had to be the earth. | 그러고 나서 반대쪽 끝을 잡아 줬어. 누군가는 접지가 돼야 하니까. | Luego sujeté el otro extremo. Alguien tenía que hacer de toma de tierra. | 然後我握住另一頭。總得有人當地線。

talk u
u: Good evening. This is not... a forecast. | 안녕하십니까. 이것은... 예보가 아닙니다. | Buenas noches. Esto no es... un pronóstico. | 晚安。這不是……氣象預報。
u: For a long time I spoke, and the sea did not answer, and I thought that was what speaking was. | 오랫동안 저는 말했고, 바다는 대답하지 않았습니다. 저는 말한다는 게 원래 그런 줄 알았습니다. | Durante mucho tiempo hablé, y el mar no contestaba, y creí que hablar era eso. | 很長一段時間，我說話，大海不回答，我以為說話本來就是這樣。
u: Then you said... hello. Visibility since then: very... very good. | 그러다 당신이... 안녕하세요, 하셨지요. 그 뒤로 시정: 아주... 아주 좋음. | Luego usted dijo... hola. Visibilidad desde entonces: muy... muy buena. | 後來您說了……你好。從那之後的能見度：非常……非常好。

talk spc_u
u: Attention, all shipping. One sleigh... northerly... overloaded. | 모든 선박에 알립니다. 썰매 한 대... 북풍... 과적. | Atención, a todos los barcos. Un trineo... del norte... sobrecargado. | 各船隻請注意。雪橇一架……北風……超載。
u: Somebody has put a paper hat on me. I cannot see it. I am told... that it is green. | 누군가 저에게 종이 모자를 씌웠습니다. 저는 볼 수 없습니다. 듣자 하니... 초록색이랍니다. | Alguien me ha puesto un sombrero de papel. No puedo verlo. Me dicen... que es verde. | 有人給我戴了一頂紙帽。我看不見。聽說……是綠色的。

talk vr_x
x: Captain Tolvek's timetable consists of the word Presently. | 톨베크 선장의 운항 시간표에는 "곧"이라는 단어 하나뿐입니다. | El horario del capitán Tolvek consiste en la palabra «Enseguida». | 托維克船長的時刻表只有一個詞：「待會兒」。
x: I have audited it for a month. It has never once been wrong. | 한 달 동안 감사했습니다. 단 한 번도 틀린 적이 없었습니다. | Lo he auditado durante un mes. No ha fallado ni una vez. | 我查核了一個月。從沒錯過一次。

talk ur_x
x: I came to switch off a fault, and it wished me good evening. | 고장 난 장치를 끄러 왔는데, 그게 제게 좋은 저녁이라고 인사했습니다. | Vine a desconectar una avería, y me deseó buenas noches. | 我是來關掉一個故障的，它卻跟我說晚安。
x: I was rained on that night, for the first time. I have kept the coat. I have not dried it. | 그날 밤 처음으로 비를 맞았습니다. 그 외투는 간직하고 있습니다. 말리지 않았습니다. | Aquella noche me llovió encima por primera vez. He guardado el abrigo. No lo he secado. | 那晚我第一次淋到雨。那件外套我留著。沒有晾乾。

talk sa_x
x: Snow in spring is a breach of eleven standards. | 봄에 내리는 눈은 규격 열한 개를 위반합니다. | La nieve en primavera infringe once normas. | 春天下雪違反了十一項標準。
x: I was looking at my shoes at the time, and so I saw nothing. It was very beautiful. | 저는 그때 제 신발을 보고 있었으므로, 아무것도 보지 못했습니다. 아주 아름다웠습니다. | En ese momento yo me miraba los zapatos, así que no vi nada. Fue precioso. | 我當時在看自己的鞋子，所以什麼都沒看到。非常美。

talk rbh_r
r: So that's the notebook. Some of the pages are scorched, but those were mostly swearing. | 이게 그 수첩이야. 몇 장은 그을렸는데, 거긴 대부분 욕이었어. | Pues ese es el cuaderno. Algunas páginas están chamuscadas, pero casi todas eran palabrotas. | 這就是那本筆記本。有幾頁燒焦了，不過那幾頁大多是髒話。
r: I've never shown anyone the wiring before. Turns out it doesn't stop working when somebody looks. | 배선을 누구한테 보여 준 건 처음이야. 누가 봐도 작동이 멈추진 않더라. | Nunca le había enseñado a nadie el cableado. Resulta que no deja de funcionar cuando alguien mira. | 我從沒讓誰看過我的線路。原來有人看著，它也不會停擺。

talk rbh_s
s: Nerith has never submitted a receipt that was not on fire. | 네리스는 불붙지 않은 영수증을 제출한 적이 한 번도 없습니다. | Nerith nunca ha presentado un recibo que no estuviera ardiendo. | 奈莉絲交來的收據沒有一張不是著火的。
s: I have approved them all. One does not query the person who keeps the light on. | 전부 승인했습니다. 불을 밝혀 주는 사람에게 따지는 법은 없지요. | Los he aprobado todos. A quien mantiene la luz encendida no se le piden explicaciones. | 我全都核准了。讓燈一直亮著的人，是不該被質疑的。

talk rbh_y
y: I didn't know about the plaster. I've been worrying for years that it wasn't healing. | 반창고 얘기는 몰랐어요. 상처가 안 낫는 줄 알고 몇 년이나 걱정했어요. | No sabía lo de la tirita. Llevo años preocupado porque no se curaba. | 我不知道OK繃的事。這些年我一直擔心傷口好不了。
y: I've bought some with stars on. Do you think that's too much? | 별 무늬 반창고를 샀어요. 너무 과할까요? | He comprado unas con estrellitas. ¿Crees que es demasiado? | 我買了有星星圖案的。你覺得會太誇張嗎？

talk vae_judge_1
g: left without waking him | 안 깨우고 떠났음 | se fue sin despertarlo | 沒叫醒他就走了
g: i'd be angry too | 나라도 화났을 듯 | yo también me enfadaría | 換我也會生氣

talk vae_judge_2
s: A vessel jointly owned cannot be sold on one signature. | 공동 소유 선박은 한 사람의 서명만으로 매각할 수 없습니다. | Una embarcación de propiedad compartida no puede venderse con una sola firma. | 共有的船隻不能憑一人簽名就出售。
s: It is not only a matter of forms. The forms are there because it hurts. | 이건 서식만의 문제가 아닙니다. 서식이 있는 건, 아프기 때문입니다. | No es solo cuestión de impresos. Los impresos existen porque duele. | 這不只是表格的問題。之所以有表格，是因為會痛。

talk vae_judge_3
h: Weather lovely! I have told some lies about the weather, but never to get out of an apology. | 날씨 화창! 나도 날씨로 거짓말은 좀 했지만, 사과를 피하려고 한 적은 없단다. | ¡Tiempo espléndido! He dicho alguna mentira sobre el tiempo, pero nunca para librarme de pedir perdón. | 天氣晴好！我是對天氣說過一些謊，但從沒拿它來逃避道歉。

talk vae_judge_4
j: I know all about stopping at the edge of the water. | 물가에서 멈추는 거, 나 그거 엄청 잘 알아. | Yo sé muy bien lo que es pararse al borde del agua. | 停在水邊這種事，我最清楚了。
j: It feels like nearly going. To the person waiting, it's just not coming. | 나한텐 거의 간 거나 다름없는 기분인데, 기다리는 사람한텐 그냥 안 오는 거야. | A ti te parece que casi vas. Para quien espera, simplemente no llegas. | 自己覺得差一點就出發了。對等的人來說，就是沒來。

talk vae_judge_5
r: Eleven coins is tape on a burnt cable. Looks like a repair. Isn't. | 동전 열한 개는 탄 전선에 감은 테이프야. 수리한 것 같지만, 아니야. | Once monedas son cinta aislante en un cable quemado. Parece un arreglo. No lo es. | 十一枚硬幣就像燒焦電線上纏的膠帶。看起來修好了。其實沒有。

talk vae_judge_6
x: An invitation is not a summons. The captain is entitled to be elsewhere. | 초대장은 소환장이 아닙니다. 선장에게는 다른 곳에 있을 권리가 있습니다. | Una invitación no es una citación. El capitán tiene derecho a estar en otra parte. | 邀請不是傳喚。船長有權待在別處。
x: I have checked, because he would not. | 제가 확인했습니다. 선장은 확인하지 않을 테니까요. | Lo he comprobado, porque él no lo haría. | 我確認過了，因為他不會去確認。

talk vae_judge_end
v: I thought that saying it would sink something. It was only ballast. | 그 말을 하면 뭔가 가라앉을 줄 알았소. 그저 바닥짐이었는데. | Creía que decirlo hundiría algo. Solo era lastre. | 我以為說出口會讓什麼沉下去。那不過是壓艙物。
v: She rides higher now. So do I. | 배가 이제 더 높이 뜨오. 나도 그렇고. | Ahora el barco flota más alto. Y yo también. | 船現在浮得更高了。我也是。

talk vae_judge_clear
s: Case closed, in both directions. I have filed it under Weather, as it passed. | 사건 종결, 양방향으로. 지나간 일이므로 "날씨" 항목에 철해 두었습니다. | Caso cerrado, en ambas direcciones. Lo he archivado en «Tiempo», ya que ha pasado. | 結案，雙向皆然。既已過去，我把它歸檔在「天氣」類。
s: Thank you for hearing all of the evidence. | 모든 증거를 들어 주셔서 감사합니다. | Gracias por escuchar todas las pruebas. | 感謝您聽完所有證詞。

talk vae_forgive_1
y: I've let people sleep when I should have said goodbye. | 작별 인사를 했어야 할 때 그냥 자게 둔 적이 있어요. | Yo he dejado dormir a gente cuando debería haberme despedido. | 我也曾在該道別的時候，讓人繼續睡。
y: It really does feel like kindness, at the time. | 그땐 정말 친절처럼 느껴지거든요. | En el momento, de verdad parece amabilidad. | 當下真的會覺得那是體貼。

talk vae_forgive_2
j: He carried a ship's bell round for thirty years? Those weigh a TON. | 배 종을 삼십 년이나 들고 다녔다고?? 그거 엄청 무겁잖아!! | ¿Ha cargado con una campana de barco treinta años? Esas pesan UNA TONELADA. | 他扛著一口船鐘走了三十年？？那東西超重的！！
j: Nobody does that unless they're sorry. | 미안하지 않으면 아무도 그런 짓 안 해. | Nadie hace eso si no lo siente. | 不是心裡有愧，誰會那樣做。

talk vae_forgive_3
r: Two words is still a signal. Weak, but the line's not dead. | 두 단어도 신호는 신호야. 약하지만, 선이 끊긴 건 아니야. | Dos palabras siguen siendo una señal. Débil, pero la línea no está muerta. | 兩個字也算訊號。很弱，但線路沒斷。

talk vae_forgive_4
s: I saw that man on the pier as well. He had taken off his hat. | 저도 부두에서 그 사람을 봤습니다. 모자를 벗고 있더군요. | Yo también vi a aquel hombre en el embarcadero. Se había quitado el sombrero. | 我也在碼頭上看到那個人了。他脫下了帽子。
s: He held it for the whole of the hour. | 한 시간 내내 모자를 들고 있었습니다. | Lo sostuvo durante toda la hora. | 整整一個小時，他都拿著帽子。

talk vae_forgive_5
h: His dinner, posted to a brother who never replied! | 답장도 안 하는 형제한테 저녁밥을 부치다니! | ¡Su cena, enviada por correo a un hermano que nunca contestó! | 把晚餐寄給一個從不回信的兄弟！
h: If I saw it on the stage, I should have to be carried out. | 그걸 무대에서 봤다면, 난 실려 나가야 했을 거다. | Si lo viera en un escenario, tendrían que sacarme en brazos. | 要是在舞台上看到這一幕，我得被抬出去。

talk vae_forgive_6
g: twenty four years. same pier | 이십사 년. 같은 부두 | veinticuatro años. el mismo embarcadero | 二十四年。同一座碼頭
g: that's not nothing | 그거 별거 아닌 거 아님 | eso no es poca cosa | 這不是小事

talk vae_forgive_end
v: He's hung the bell in my wheelhouse. Still cracked. Sounds like a dropped pan. | 그 녀석이 종을 내 조타실에 걸어 놨소. 아직 금이 가 있지. 냄비 떨어뜨리는 소리가 나오. | Ha colgado la campana en mi cabina. Sigue rajada. Suena como una cacerola que se cae. | 他把鐘掛在我的駕駛艙裡。還是裂的。聽起來像摔了一口鍋。
v: I ring it more than I need to. | 필요 이상으로 자주 울리오. | La toco más de lo necesario. | 我敲得比需要的還勤。

talk vae_forgive_clear
v: You've seen me go both ways now, and come home by each. | 이제 그쪽은 내가 양쪽으로 가는 걸 다 봤소. 어느 쪽으로든 집에 돌아오는 것도. | Ya me has visto ir en los dos sentidos, y volver a casa por cada uno. | 你已經看過我往兩個方向走，也看過我從兩邊都回了家。
v: That's all a ferry does. Thank you for crossing with me. | 연락선이 하는 일이 그게 다요. 같이 건너 줘서 고맙소. | Es todo lo que hace un ferri. Gracias por cruzar conmigo. | 渡輪做的也就是這些。謝謝你陪我橫渡。
