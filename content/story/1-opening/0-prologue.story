script p_new key=PROLOGUE group=PROLOGUE_NEW

room 0 at=00:00 with=m
title If found, join this chat | 발견하면 이 채팅방으로 | Si la encuentras, entra en este chat | 拾獲者請加入此聊天室
[Bgm;strange]
in you
m: You have reached the Lost Weather Office, Isle of Nimbra. | 님브라 섬 날씨 분실물 센터입니다. | Ha contactado con la Oficina de Tiempo Perdido, isla de Nimbra. | 這裡是寧布拉島「失物天氣招領處」。
m: This is the barometer speaking. The pressure is steady. Thank you for asking. | 저는 기압계입니다. 기압은 안정적입니다. 물어봐 주셔서 감사합니다. | Le habla el barómetro. La presión es estable. Gracias por preguntar. | 我是氣壓計。氣壓穩定。謝謝關心。
m: Have you lost some weather, or found some? | 날씨를 잃어버리셨습니까, 주우셨습니까? | ¿Ha perdido usted algo de tiempo, o lo ha encontrado? | 請問您是遺失了天氣，還是撿到了天氣？
? A cloud followed me home. | 구름 하나가 집까지 따라왔어요. | Una nube me ha seguido hasta casa. | 有一朵雲跟著我回家了。
  m: They do that. Did you make eye contact? | 흔한 일입니다. 눈을 마주치셨습니까? | Suelen hacerlo. ¿La miró a los ojos? | 它們常這樣。您跟它對到眼了嗎？
? It is raining in my kitchen. | 우리 집 부엌에 비가 와요. | Está lloviendo en mi cocina. | 我家廚房在下雨。
  m: Found, then. Congratulations or condolences. | 주우셨군요. 축하 또는 위로를 드립니다. | Encontrado, pues. Enhorabuena o mi pésame. | 那就是撿到了。恭喜，或請節哀。
end
m: Please hold your telephone up to the weather. | 전화기를 날씨 쪽으로 들어 주십시오. | Por favor, acerque el teléfono al fenómeno. | 請將手機對準該天氣。
[SFX;drizzle]
m: [IMG;mizzle_teapot]
m: Rain cloud. Loaf-sized. Appears to be filling your teapot. | 비구름. 식빵 크기. 찻주전자를 채우는 중으로 보입니다. | Nube de lluvia. Tamaño hogaza. Parece estar llenándole la tetera. | 雨雲。吐司大小。似乎正在幫您的茶壺加水。
? I think it's trying to help. | 도와주려는 것 같아요. | Creo que intenta ayudar. | 我覺得它是想幫忙。
  m: Noted: helpful. That is the worst kind. One gets attached. | 기록: 친절함. 가장 곤란한 종류입니다. 정이 들거든요. | Anotado: servicial. Son las peores. Se les coge cariño. | 記錄：熱心。這種最麻煩，會養出感情。
? Can someone come and get it? | 누가 좀 데려가 줄래요? | ¿Puede venir alguien a buscarla? | 可以派人來把它帶走嗎？
  m: Someone can certainly come and try. | 와서 시도해 볼 수는 있습니다. | Alguien puede venir a intentarlo, desde luego. | 可以派人來「試試看」。
end
m: I shall fetch the staff. I apologise in advance. | 직원들을 부르겠습니다. 미리 사과드립니다. | Voy a avisar al personal. Le pido disculpas de antemano. | 我去叫職員來。先向您致歉。

room 1 at=00:01 with=s,j,y,g,h
title The staff | 직원 일동 | El personal | 全體職員
[Bgm;chat2]
j: A LIVE ONE?? after all these MONTHS?? \bs | 진짜 구름이라고?? 몇 달 만이야?? \bs | ¿¿UNA VIVA?? ¿¿después de tantos MESES?? \bs | 活的？？等了好幾個月欸？？ \bs
s: Good day, {0}. I am Corvin, Chief Clerk. That was Mirelka, who catches things. Regards, Corvin. | 안녕하십니까, {0} 님. 수석 서기 코르빈입니다. 방금은 포획 담당 미렐카입니다. 코르빈 드림. | Buenos días, {0}. Soy Corvin, oficial mayor. Esa era Mirelka, que atrapa cosas. Atentamente, Corvin. | {0}您好。我是主任書記柯爾文。剛才那位是負責捕捉的米蕾卡。柯爾文敬上。
h: And I am Torvane, who foresaw all of this. | 그리고 나는 이 모든 것을 예보한 토르베인이란다. | Y yo soy Torvane, que predijo todo esto. | 而我是托爾雯，這一切我早就預報到了。
g: you forecast hail | 우박 온다며 | pronosticaste granizo | 妳報的是冰雹
h: That is Drav. We keep him in the cellar. | 저쪽은 드라브. 지하실에 보관하고 있지. | Ese es Drav. Lo guardamos en el sótano. | 那是德拉夫。我們把他收在地窖裡。
y: Hello, sorry, I'm Pellaro. I look after the strays. Is it frightened? Are you? | 안녕하세요, 죄송해요, 펠라로예요. 길 잃은 날씨를 돌봐요. 구름이 겁먹진 않았나요? 당신은요? | Hola, perdón, soy Pellaro. Cuido de las extraviadas. ¿Está asustada? ¿Y tú? | 你好，不好意思，我是佩拉羅，負責照顧走失的天氣。它會怕嗎？你呢？
? We're both a bit damp, but all right. | 둘 다 좀 축축하지만 괜찮아요. | Tenemos algo de humedad, pero estamos bien. | 我們都有點濕，不過還好。 ++y
  y: Oh, you said "we". That's a very good sign. | 아, "둘 다"라고 하셨네요. 아주 좋은 징조예요. | Ay, has hablado en plural. Es muy buena señal. | 啊，你說「我們」。這是很好的兆頭。
? This is the best thing that's happened all year! | 올해 최고의 사건이에요! | ¡Es lo mejor que me ha pasado en todo el año! | 這是今年最棒的事！ ++j
  j: [EMOTICON;happy]
? people lose weather? | 날씨를 잃어버리기도 해요? | ¿la gente pierde el tiempo así? | 天氣也會弄丟？ ++g
  g: constantly. like gloves | 늘. 장갑처럼 | siempre. como los guantes | 常有。跟手套一樣
end
s: A picnic breeze, the fog from a wedding. People leave them behind, we catch them, and we give them back. | 소풍날의 산들바람, 결혼식 날의 안개. 사람들이 두고 간 것을 붙잡아 돌려드리는 것이 저희 일입니다. | La brisa de una merienda, la niebla de una boda. La gente se las deja, nosotros las recogemos y las devolvemos. | 野餐的微風、婚禮那天的霧。人們忘了帶走，我們就捉回來，物歸原主。
s: Yours wears one of our tags, but the name has washed off. | 그 구름은 저희 꼬리표를 달고 있는데, 이름이 빗물에 지워졌습니다. | La suya lleva una etiqueta nuestra, pero el nombre se ha borrado. | 您那朵掛著本處的吊牌，但名字被雨沖掉了。
g: turning wind's in eleven days | 돌이바람까지 열하루 | once días para el viento de vuelta | 回轉風還有十一天
y: It comes once a year, and blows whatever is unclaimed out to sea. For good. | 일 년에 한 번 불어서, 주인 없는 날씨를 전부 바다로 날려 보내요. 영영요. | El Viento de Vuelta llega una vez al año y se lleva al mar todo lo que nadie reclama. Para siempre. | 它一年來一次，會把沒人認領的天氣全吹到海上。再也回不來。
y: [EMOTICON;sad]
s: Until then a cloud stays with whomever it has chosen. You are hereby Temporary Keeper (Unpaid). | 그때까지 구름은 자기가 고른 사람과 지냅니다. 이로써 귀하를 임시 보호자(무급)로 임명합니다. | Hasta entonces, la nube se queda con quien haya elegido. Le asigno la Custodia temporal (sin sueldo). | 在那之前，雲會待在它選中的人身邊。茲任命您為臨時保管員（無薪）。
? Then we'd better find its owner. | 그럼 주인을 찾아야겠네요. | Pues habrá que encontrar a su dueño. | 那我們得找到它的主人。 ++y +h
  h: Such resolve! I shall call you my little barometer. | 저 결의 좀 봐! 널 나의 작은 기압계라고 부르마. | ¡Qué determinación! Te llamaré mi pequeño barómetro. | 多有決心！我要叫你我的小氣壓計。
? Eleven days? Easy. | 열하루요? 충분하죠. | ¿Once días? Pan comido. | 十一天？小意思。 ++j
  j: THAT'S what I said about the balloon exam!! all four times!! | 나도 열기구 시험 때 그렇게 말했어!! 네 번 다!! | ¡¡ESO dije yo del examen de globo!! ¡¡las cuatro veces!! | 我考熱氣球執照時也這麼說！！四次都是！！
? unpaid? | 무급요? | ¿sin sueldo? | 無薪？ ++g +s
  g: there are buns sometimes | 가끔 빵은 나옴 | a veces hay bollos | 偶爾有麵包
end
s: We talk here at all hours. Do look in when you can. And put down a towel. Regards, Corvin. | 저희는 수시로 여기서 이야기합니다. 틈날 때 들러 주십시오. 수건도 깔아 두시고요. 코르빈 드림. | Charlamos aquí a todas horas. Pásese cuando pueda. Y ponga una toalla. Atentamente, Corvin. | 我們隨時都在這裡聊，有空請來看看。還有，記得鋪條毛巾。柯爾文敬上。
[MSG;p0_u]
[MSG;p1_g]
[MSG;p2_y]
[MSG;p3_s]

texts text_message_mc_answered

text p0_u
u: ...kssh... and now the forecast for small clouds... | ...치직... 이어서 작은 구름을 위한 예보입니다... | ...kssh... y ahora, el pronóstico para nubes pequeñas... | ……沙沙……接下來是給小雲朵的預報……
u: ...kitchen: showers, becoming fond. Good night. | ...부엌: 소나기, 차차 정이 들겠습니다. 안녕히 주무십시오. | ...cocina: chubascos, tendiendo a cariño. Buenas noches. | ……廚房：陣雨，漸轉依戀。晚安。
[Heart;y;1]
u: ...greenhouse: brightening, since you spoke kindly there... | ...온실: 다정한 말 덕분에 차차 개겠습니다... | ...invernadero: abriéndose claros, gracias a unas palabras amables... | ……溫室：因為您的溫柔，逐漸放晴……
[Heart;else]
u: ...greenhouse: overcast. A kind word is expected later... | ...온실: 흐림. 다정한 말은 늦게나 오겠습니다... | ...invernadero: cubierto. Se espera una palabra amable más tarde... | ……溫室：陰。稍晚可望有一句溫柔的話……
[Heart;end]

text p1_g
g: keep it off the toaster | 토스터엔 못 가게 해 | aléjala de la tostadora | 別讓它靠近烤麵包機
? speaking from experience? | 경험담이에요? | ¿lo dices por experiencia? | 經驗之談？ +g
  g: eyebrows grew back | 눈썹은 다시 났음 | las cejas volvieron a crecer | 眉毛後來長回來了
? Thank you, Drav! | 고마워요, 드라브! | ¡Gracias, Drav! | 謝謝你，德拉夫！
  g: loud. but ok | 시끄럽네. 그래 | qué ruido. pero vale | 好吵。不客氣
end

text p2_y
y: Sorry to bother you. If it can't settle, leave a saucer of water out and hum something. | 귀찮게 해서 죄송해요. 구름이 안절부절못하면 물 한 접시를 놓고 아무 노래나 흥얼거려 주세요. | Perdona que moleste. Si no se calma, déjale un platito de agua y tararea algo. | 抱歉打擾。如果它靜不下來，放一碟水，再哼首歌給它聽。
? What should I hum? | 무슨 노래가 좋아요? | ¿Qué le tarareo? | 要哼什麼歌？ +y
  y: Anything with a slow bit. My gran used to do the one about the plums. | 느린 부분이 있으면 뭐든지요. 저희 할머니는 자두 노래를 부르셨어요. | Algo con una parte lenta. Mi abuela cantaba la de las ciruelas. | 有慢板的都行。我奶奶以前都哼那首李子歌。
? You're not bothering me. | 하나도 안 귀찮아요. | No molestas. | 你沒有打擾到我。 +y
  y: Oh! Sorry. I mean, thank you. | 앗! 죄송해요. 아니, 고마워요. | ¡Oh! Perdón. Digo, gracias. | 啊！抱歉，我是說謝謝。
end

text p3_s
s: Dear {0}, this is a text message. Regards, Corvin. | {0} 님께. 이것은 문자 메시지입니다. 코르빈 드림. | A la atención de {0}: esto es un mensaje de texto. Atentamente, Corvin. | {0}台鑒：這是一則簡訊。柯爾文敬上。
? Dear Corvin, received with thanks. | 코르빈 님께. 감사히 받았습니다. | Estimado Corvin: recibido, con mi agradecimiento. | 柯爾文先生：來訊敬悉，謝謝。 +s
  s: At last, a professional. | 드디어 전문가가 오셨군요. | Por fin, alguien profesional. | 總算來了個專業人士。
? You don't have to sign them. | 서명은 안 하셔도 돼요. | No hace falta que los firme. | 簡訊不用署名啦。
  s: Understood. Regards, Corvin. | 알겠습니다. 코르빈 드림. | Entendido. Atentamente, Corvin. | 了解。柯爾文敬上。
end
