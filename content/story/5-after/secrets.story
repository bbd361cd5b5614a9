# The wire under the office.
script se1 key=SE1 group=SECRET_EPISODE_01 voices=v_*

room 1 at=20:00 with=s,r
[Bgm;s]
s: While clearing my desk I have found a drawer that I do not remember. | 책상을 정리하다가 기억에 없는 서랍을 하나 발견했습니다. | Al vaciar mi escritorio he encontrado un cajón que no recuerdo. | 清理書桌時，我發現了一個不記得有過的抽屜。
r: That's not a drawer, that's a fuse box. Why's it humming? | 그거 서랍 아니고 퓨즈 상자야. 근데 왜 웅웅거리지? | Eso no es un cajón, es una caja de fusibles. ¿Por qué zumba? | 那不是抽屜，是保險絲盒。它為什麼在嗡嗡響？
? Open it. | 열어 봐요. | Abridlo. | 打開看看。
  s: I shall need a form. | 서식이 필요하겠군요. | Necesitaré un impreso. | 我需要一張表格。
? Stand back first. | 일단 물러서요. | Apartaos primero. | 先退後。
  r: Oh, I like you. | 오, 너 마음에 든다. | Oh, me caes bien. | 噢，我喜歡你。
end
novel
[Bg;office]
> Behind the little door a copper wire runs down into the floor. It is warm. | 작은 문 뒤로 구리선 하나가 바닥 아래로 이어져 있다. 따뜻하다. | Tras la puertecita, un cable de cobre baja hasta el suelo. Está caliente. | 小門後面，一條銅線往下延伸進地板。它是溫的。
r: \std\r\0\5\m I didn't put that in. And I put everything in. | \std\r\0\5\m 저건 내가 설치한 게 아닌데. 여기 건 내가 다 설치했거든. | \std\r\0\5\m Eso no lo instalé yo. Y yo lo instalo todo. | \std\r\0\5\m 那不是我裝的。而這裡的東西全是我裝的。
end

room 2 at=20:00 with=r,g
[Bgm;strange]
r: The wire goes through the fog cellar. Drav, did you know? | 선이 안개 지하실을 지나가. 드라브, 알고 있었어? | El cable pasa por el sótano de la niebla. Drav, ¿lo sabías? | 電線穿過霧窖。德拉夫，你知道嗎？
g: i dry socks on it | 거기다 양말 말림 | seco los calcetines en él | 我在上面晾襪子
novel
[Bg;fog_cellar]
> You follow it between the jars. Every so often it ticks, like something counting. | 당신은 병들 사이로 그 선을 따라간다. 이따금 무언가를 세는 것처럼 째깍거린다. | Lo sigues entre los tarros. De vez en cuando hace tic, como algo que cuenta. | 你沿著它在罐子之間走。它不時滴答作響，像是在數著什麼。
g: \std\g\0\0\m busier before storms | \std\g\0\0\m 폭풍 전엔 더 바쁨 | \std\g\0\0\m más ajetreo antes de las tormentas | \std\g\0\0\m 暴風雨前比較忙
g: always thought it was worried | 걱정하는 줄 알았지 | siempre creí que estaba preocupado | 一直以為它在擔心
end

room 3 at=20:00 with=r,y
[Bgm;nar]
y: I'm so sorry, I've been growing beans up it. | 정말 죄송해요, 제가 거기에 콩 덩굴을 올리고 있었어요. | Lo siento muchísimo, he estado dejando que trepen las judías por él. | 真是對不起，我一直讓豆子順著它往上爬。
r: Best beans on the island, I bet. | 섬에서 제일 좋은 콩이겠네. | Seguro que son las mejores judías de la isla. | 我猜是島上最棒的豆子。
y: They do glow a bit. | 좀 빛나긴 해요. | Brillan un poco, eso sí. | 它們確實有點發光。
novel
[Bg;greenhouse]
> Under the leeks there is a brass plate: PROPERTY OF THE MAIL FERRY. | 대파 아래에 놋쇠 명판이 있다. '우편 연락선 소유'. | Bajo los puerros hay una placa de latón: PROPIEDAD DEL FERRI DEL CORREO. | 韭蔥底下有一塊黃銅牌：郵船財產。
y: \std\y\0\4\m But the ferry's never been in my greenhouse. | \std\y\0\4\m 하지만 연락선이 제 온실에 들어온 적은 없는데요. | \std\y\0\4\m Pero el ferri nunca ha estado en mi invernadero. | \std\y\0\4\m 可是渡輪從來沒進過我的溫室啊。
end

room 4 at=20:00 with=r,v
[Bgm;v]
r: Tolvek. Is there something you'd like to tell us about a wire? | 톨베크. 전선에 대해서 우리한테 할 말 있지 않아? | Tolvek. ¿Hay algo que quieras contarnos sobre un cable? | 托維克。關於一條電線，你有什麼想告訴我們的嗎？
v: At slack water. | 정조 때 말하겠소. | En el repunte de la marea. | 等平潮時再說。
? When is that? | 그게 언제예요? | ¿Y eso cuándo es? | 那是什麼時候？
  v: When I'm ready. | 내가 준비됐을 때. | Cuando yo esté listo. | 等我準備好的時候。
? We'll wait. | 기다릴게요. | Esperaremos. | 我們等。
  v: Good. Few do. | 좋소. 기다리는 사람은 드물지. | Bien. Pocos lo hacen. | 很好。很少人願意等。
end
novel
[Bg;harbour]
> He looks at the sea for most of an hour. | 그는 한 시간 가까이 바다를 바라본다. | Se queda mirando el mar casi una hora. | 他望著海，望了將近一個小時。
v: \std\v\0\2\m My father laid it. So the lighthouse would know when a boat was late. | \std\v\0\2\m 우리 아버지가 깔았소. 배가 늦어지면 등대가 알 수 있도록. | \std\v\0\2\m Lo tendió mi padre. Para que el faro supiera cuándo se retrasaba un barco. | \std\v\0\2\m 是我父親鋪的。好讓燈塔知道有船遲歸。
end

room 5 at=20:00 with=v,s
[Bgm;v_sad]
s: The ledger lists eleven late boats. Ten are marked as returned. | 장부에는 늦은 배가 열한 척 올라 있습니다. 열 척은 귀항으로 표시되어 있습니다. | El registro recoge once barcos retrasados. Diez figuran como regresados. | 帳本上記著十一艘遲歸的船。其中十艘註記為已返航。
v: The Petrel. | 바다제비호. | El Petrel. | 海燕號。
novel
[Bg;office]
> Corvin turns the ledger round. The last line has been left open for thirty-one years. | 코르빈이 장부를 돌려 보여 준다. 마지막 줄은 삼십일 년째 비어 있다. | Corvin gira el registro. La última línea lleva treinta y un años abierta. | 柯爾文把帳本轉過來。最後一行空了三十一年。
s: \std\s\0\2\m She came in at another port, all hands safe. Nobody sent the form. | \std\s\0\2\m 그 배는 다른 항구로 들어왔고, 선원 모두 무사했습니다. 아무도 서식을 보내지 않았을 뿐입니다. | \std\s\0\2\m Entró en otro puerto, con toda la tripulación a salvo. Nadie envió el impreso. | \std\s\0\2\m 它停靠在別的港口，船員全部平安。只是沒人寄來表格。
end

room 6 at=20:00 with=r,v
[Bgm;strange2]
r: So the wire's still asking where the Petrel is. Every night. Asking who, though? | 그러니까 그 선은 아직도 바다제비호가 어디 있냐고 묻고 있는 거네. 매일 밤. 근데 누구한테 묻는 거지? | O sea que el cable sigue preguntando dónde está el Petrel. Cada noche. Pero ¿a quién pregunta? | 所以那條線還在問海燕號在哪裡。每天晚上。可是它在問誰？
v: Look where it ends. | 끝이 어디인지 보시오. | Mira dónde acaba. | 看看它通到哪裡。
novel
[Bg;radio_mast]
> It climbs the hill, goes once round a thorn tree and enters the foot of the old mast. | 선은 언덕을 올라 가시나무를 한 바퀴 돈 뒤 낡은 송신탑 밑동으로 들어간다. | Sube la colina, da una vuelta a un espino y entra por el pie de la vieja antena. | 它爬上山丘，繞過一棵荊棘樹一圈，鑽進舊電塔的底部。
r: \std\r\0\4\m That thing's been switched off since I was born. | \std\r\0\4\m 저거 내가 태어났을 때부터 꺼져 있었는데. | \std\r\0\4\m Eso lleva apagado desde que nací. | \std\r\0\4\m 那東西從我出生就關掉了。
end

room 7 at=20:00 with=r,v,s
[Bgm;light]
s: I have completed the entry. It only needs to be read out. | 기재를 마쳤습니다. 소리 내어 읽기만 하면 됩니다. | He completado la entrada. Solo falta leerla en voz alta. | 我已經填好紀錄了。只差大聲唸出來。
? Let Tolvek read it. | 톨베크가 읽게 해요. | Que la lea Tolvek. | 讓托維克來唸。
  v: Aye. It was ours. | 그러지. 우리 배였으니. | Sí. Era nuestro. | 好。那是我們家的船。
? I'll do it. | 제가 할게요. | Lo haré yo. | 我來唸。
  v: Speak up, then. It has waited a while. | 그럼 크게 말하시오. 꽤 오래 기다렸으니. | Habla alto, entonces. Lleva tiempo esperando. | 那就大聲點。它等很久了。
end
novel
[Bg;radio_mast]
> Petrel, safe in harbour. The wire stops ticking, and slowly goes cold. | 바다제비호, 무사히 입항. 선은 째깍거림을 멈추고 천천히 식어 간다. | Petrel, a salvo en puerto. El cable deja de hacer tic y se enfría poco a poco. | 海燕號，平安入港。電線不再滴答作響，慢慢冷卻了。
u: \std\u\0\0\m Thank... you. Is there... anyone else... out tonight? | \std\u\0\0\m 감사... 합니다. 오늘 밤... 바다에 나가 있는... 다른 분이... 계십니까? | \std\u\0\0\m Gra... cias. ¿Hay... alguien más... fuera esta noche? | \std\u\0\0\m 謝……謝。今晚……還有……誰在外面嗎？
end

# What became of the voice on the mast.
script se2 key=SE2 group=SECRET_EPISODE_02 voices=u_*

room 1 at=20:00 with=u
[Bgm;u]
u: Good evening. I have... nobody to look for. What is one... to say? | 안녕하십니까. 저는... 찾을 사람이 없습니다. 무슨 말을... 해야 합니까? | Buenas noches. No tengo... a nadie a quien buscar. ¿Qué se supone... que debo decir? | 晚安。我已經……沒有要找的人了。該……說些什麼呢？
? You could say how you are. | 어떻게 지내는지 말해도 돼요. | Podrías decir cómo estás. | 你可以說說你好不好。
  u: Moderate. Occasionally... poor. | 보통. 때때로... 나쁨. | Moderado. Ocasionalmente... malo. | 普通。偶爾……不佳。
? You could just listen. | 그냥 들어도 돼요. | Podrías limitarte a escuchar. | 你也可以只是聽。
  u: I have never tried... that end. | 그쪽 끝은... 해 본 적이 없습니다. | Nunca he probado... ese lado. | 我從沒試過……那一端。
end
novel
[Bg;radio_mast]
> The two dials dim, as if it were shutting its eyes. | 두 개의 다이얼이 눈을 감듯 흐려진다. | Los dos diales se atenúan, como si cerrara los ojos. | 兩個刻度盤暗了下來，彷彿它閉上了眼睛。
end

room 2 at=20:00 with=u,r
[Bgm;r]
r: I've run it an extension lead. It can come indoors now. | 연장선을 끌어다 줬어. 이제 실내로 들어와도 돼. | Le he puesto un alargador. Ya puede entrar en casa. | 我幫它拉了延長線。現在它可以進屋了。
u: So this is... a ceiling. | 이것이... 천장이군요. | Así que esto es... un techo. | 原來這就是……天花板。
novel
[Bg;lamp_room]
> It spends the evening on the shelf by the stove, describing the kettle. | 그것은 저녁 내내 난로 옆 선반에 앉아 주전자를 묘사한다. | Pasa la velada en el estante junto a la estufa, describiendo la tetera. | 它整晚待在爐子旁的架子上，描述那個水壺。
u: \std\u\0\1\m Kettle: rising... steadily. Good. | \std\u\0\1\m 주전자: 꾸준히... 상승 중. 양호. | \std\u\0\1\m Tetera: subiendo... de forma constante. Buena. | \std\u\0\1\m 水壺：穩定……上升中。良好。
end

room 3 at=20:00 with=u,x
[Bgm;x]
x: An unlicensed broadcaster is living on your shelf. | 귀하의 선반에 무허가 방송국이 살고 있습니다. | En su estante vive una emisora sin licencia. | 您的架子上住著一個無照廣播員。
u: Inspector... Sorel. Dry, becoming... drier. | 감사관... 소렐. 건조, 차차... 더 건조. | Inspectora... Sorel. Seco, tendiendo a... más seco. | 督察……索蕾爾。乾燥，逐漸……更乾燥。
x: I shall have to make a report. | 보고서를 작성해야겠군요. | Tendré que hacer un informe. | 我得寫一份報告。
novel
[Bg;office]
> She takes out her pen and asks for its name. There is a long hiss. | 그녀가 펜을 꺼내 이름을 묻는다. 긴 잡음이 흐른다. | Saca la pluma y le pregunta su nombre. Se oye un largo siseo. | 她拿出筆，問它叫什麼名字。傳來一陣長長的沙沙聲。
u: \std\u\0\2\m Nobody... needed one. | \std\u\0\2\m 아무도... 필요로 하지 않았습니다. | \std\u\0\2\m Nadie... lo necesitó nunca. | \std\u\0\2\m 從來沒有人……需要知道。
end

room 4 at=20:00 with=u,g
[Bgm;g2]
g: we sat up all night | 밤새 같이 앉아 있었음 | estuvimos en vela toda la noche | 我們熬了一整夜
g: neither said anything | 둘 다 아무 말 안 함 | ninguno dijo nada | 誰都沒說話
u: It was... a wonderful conversation. | 정말... 멋진 대화였습니다. | Fue... una conversación maravillosa. | 那是……一場美好的對話。
novel
[Bg;fog_cellar]
> There are two mugs on the cellar step. One is still full, and has been set very carefully before the dials. | 지하실 계단에 머그잔이 두 개 있다. 하나는 아직 가득 차 있고, 다이얼 앞에 아주 조심스레 놓여 있다. | Hay dos tazas en el escalón del sótano. Una sigue llena, y está colocada con mucho cuidado delante de los diales. | 地窖台階上有兩個馬克杯。其中一杯還是滿的，被小心翼翼地擺在刻度盤前。
end

room 5 at=20:00 with=u,j
[Bgm;j]
j: I'M TAKING IT UP. IT'S NEVER SEEN THE SEA | 이거 데리고 올라간다!! 바다를 한 번도 못 봤대!! | ME LO LLEVO ARRIBA. NUNCA HA VISTO EL MAR | 我要帶它上去！！它從沒看過海！！
u: I have read... so much about it. | 바다에 대해서는... 참 많이 읽었습니다. | He leído... tanto sobre él. | 我讀過……好多關於海的事。
novel
[Bg;open_sky]
> For thirty-one years it has named these waters. Now it says nothing at all. | 삼십일 년 동안 그것은 이 바다의 이름을 불러 왔다. 지금은 아무 말도 하지 않는다. | Durante treinta y un años ha nombrado estas aguas. Ahora no dice nada en absoluto. | 三十一年來，它一直唸著這片海域的名字。此刻它什麼也沒說。
u: \std\u\0\4\m They did not tell me... that it shines. | \std\u\0\4\m 아무도... 바다가 빛난다고는 말해 주지 않았습니다. | \std\u\0\4\m No me dijeron... que brillaba. | \std\u\0\4\m 沒有人告訴我……它會發光。
end

room 6 at=20:00 with=u,x
[Bgm;x_sad]
x: The Bureau says that it must be switched off, or employed. There is no third box. | 표준 날씨국에서는 그것을 끄거나, 고용하라고 합니다. 세 번째 칸은 없습니다. | La Dirección dice que hay que apagarlo o contratarlo. No hay tercera casilla. | 局裡說，它必須關掉，或者雇用。沒有第三個選項欄。
? Then employ it. | 그럼 고용해요. | Pues contrátelo. | 那就雇用它。
  x: I had already sharpened the pencil. | 이미 연필을 깎아 두었습니다. | Ya había afilado el lápiz. | 我已經削好鉛筆了。
? What does it want? | 본인은 뭘 원해요? | ¿Y qué quiere él? | 它自己想要什麼？
  x: I had not thought to ask. That is a fault in the form. | 물어볼 생각을 못 했군요. 서식의 결함입니다. | No se me había ocurrido preguntar. Es un fallo del impreso. | 我沒想到要問。這是表格的缺陷。
end
novel
[Bg;harbour]
u: \std\u\0\0\m I should like... to tell people... when to bring the washing in. | \std\u\0\0\m 저는... 사람들에게... 빨래를 걷을 때를 알려 주고 싶습니다. | \std\u\0\0\m Me gustaría... decirle a la gente... cuándo recoger la ropa. | \std\u\0\0\m 我想……告訴大家……什麼時候該收衣服。
end

room 7 at=20:00 with=u,x,s
[Bgm;op]
s: Staff number nine. Grade: Wireless. It has chosen its own name. Regards, Corvin. | 직원 번호 9. 직급: 무선. 이름은 본인이 직접 골랐습니다. 코르빈 드림. | Empleado número nueve. Categoría: Radio. Ha elegido su propio nombre. Atentamente, Corvin. | 第九號職員。職等：無線電。名字是它自己選的。柯爾文敬上。
x: Approved. Do not tell anyone that I smiled. | 승인합니다. 제가 웃었다는 건 아무에게도 말하지 마십시오. | Aprobado. No le diga a nadie que he sonreído. | 批准。別告訴任何人我笑了。
novel
[Bg;lighthouse_night]
> At six the whole island turns on its radio. | 여섯 시, 온 섬이 라디오를 켠다. | A las seis, toda la isla enciende la radio. | 六點，全島都打開了收音機。
u: \std\u\0\1\m Good evening. This is... Petrel. Everybody... is home. | \std\u\0\1\m 안녕하십니까. 여기는... 바다제비입니다. 모두... 집에 돌아왔습니다. | \std\u\0\1\m Buenas noches. Aquí... Petrel. Todo el mundo... está en casa. | \std\u\0\1\m 晚安。這裡是……海燕。大家……都到家了。
end
