# What the cast says when the player rings in a late window of the day, a "late" row of tables/CallWindowTable.tsv;
# each plays once.

calls c11c

call 1_1_y
y: Sorry, I'm whispering. I've a breeze here that has only just gone off. | 죄송해요, 속삭여서요. 산들바람 하나가 방금 막 잠들었거든요. | Perdona que susurre. Tengo aquí una brisa que se acaba de dormir. | 抱歉，我小聲說。這裡有陣微風才剛睡著。
? Shall I ring back? | 다시 걸까요? | ¿Te llamo luego? | 要我晚點再打嗎？
  y: No, stay. It likes a voice in the room. | 아뇨, 있어요. 방에 목소리가 있는 걸 좋아하거든요. | No, quédate. Le gusta que haya una voz en la habitación. | 不用，別掛。它喜歡房裡有人說話。
? Sing it something. | 노래 불러 줘요. | Cántale algo. | 唱首歌給它聽。
  y: I only know the one about the plums. | 자두 노래밖에 몰라요. | Solo me sé la de las ciruelas. | 我只會那首李子歌。
end

call 1_2_g
g: dusting jars. up to sixty | 병 먼지 닦는 중. 육십 번까지 | quitando el polvo a los tarros. voy por el sesenta | 在擦罐子。擦到六十號
? Need any help? | 도와줄까요? | ¿Te ayudo? | 要幫忙嗎？
  g: company helps. keep talking | 말동무면 됨. 계속 말해 | la compañía ayuda. sigue hablando | 有人陪就好。繼續講
? What is in sixty? | 육십 번엔 뭐가 들었어요? | ¿Qué hay en el sesenta? | 六十號裝了什麼？
  g: somebody's monday. very grey | 누군가의 월요일. 아주 잿빛 | el lunes de alguien. muy gris | 某人的星期一。很灰
end

call 1_3_h
h: You have caught me rehearsing tomorrow's sunshine. | 내일 햇살을 리허설하던 참이란다. | Me pillas ensayando el sol de mañana. | 你正好撞見我在排練明天的陽光。
? Do go on. | 계속하세요. | Siga, siga. | 請繼續。
  h: Gold! Gold from end to end! Bring an umbrella. | 황금빛! 끝에서 끝까지 황금빛! 우산 챙기렴. | ¡Oro! ¡Oro de punta a punta! Lleva paraguas. | 金色！從這頭到那頭全是金色！記得帶傘。
? Will there be any? | 해가 나긴 할까요? | ¿Y lo habrá? | 真的會出太陽嗎？
  h: Not a drop, my barometer. | 한 방울도 없을 거다, 나의 기압계야. | Ni una gota, barómetro mío. | 一滴都不會有，我的氣壓計。
end

call 1_3_j
j: HELLO!! I'm inside the balloon!! Looking for the hole!! | 여보세요!! 나 열기구 안이야!! 구멍 찾는 중!! | ¡¡HOLA!! ¡¡Estoy dentro del globo!! ¡¡Buscando el agujero!! | 喂！！我在熱氣球裡面！！在找破洞！！
? Have you found it? | 찾았어요? | ¿Lo has encontrado? | 找到了嗎？
  j: I've found SIX!! | 여섯 개 찾았어!! | ¡¡He encontrado SEIS!! | 找到六個！！
? Is that safe? | 그거 안전해요? | ¿Eso es seguro? | 這樣安全嗎？
  j: It's on the ground, so it's never been safer!! | 땅에 있으니까 이보다 안전할 수 없지!! | ¡¡Está en el suelo, así que nunca ha estado más seguro!! | 它在地上，所以從來沒這麼安全過！！
end

call 3_7_y
y: I'm colouring in the posters. I've gone over the lines, sorry. | 포스터 색칠하고 있어요. 선 밖으로 삐져나갔어요, 죄송해요. | Estoy coloreando los carteles. Me he salido de las líneas, perdón. | 我在幫海報塗顏色。塗出線了，抱歉。
? It adds character. | 개성 있어 보여요. | Le da personalidad. | 這樣更有特色。
  y: That's what Gran said about my ears. | 할머니도 제 귀를 보고 그렇게 말씀하셨어요. | Eso decía mi abuela de mis orejas. | 我奶奶也是這樣說我的耳朵。
? Which colour? | 무슨 색이요? | ¿De qué color? | 什麼顏色？
  y: Green. I did try the others. | 초록색이요. 다른 색도 써 보긴 했어요. | Verde. Probé con los otros, de verdad. | 綠色。別的顏色我也試過了。
end

call 4_7_h
h: A man came about a sunset today. We had only the one, and it was not his. | 오늘 어떤 남자가 노을을 찾으러 왔단다. 우리한텐 딱 하나 있는데, 그 사람 것이 아니었지. | Hoy vino un hombre por una puesta de sol. Solo teníamos una, y no era la suya. | 今天有個男人來找一場夕陽。我們只有一場，而且不是他的。
? Was he sad? | 그 사람 슬퍼했어요? | ¿Se puso triste? | 他難過嗎？
  h: He stayed and watched it anyway. They do. | 그래도 남아서 보고 갔단다. 다들 그래. | Se quedó a mirarla de todos modos. Siempre lo hacen. | 他還是留下來看完了。大家都這樣。
? Whose is it? | 그럼 누구 거예요? | ¿De quién es? | 那是誰的？
  h: Nobody has asked in nine years. I take it out on Sundays. | 구 년째 아무도 안 찾아갔어. 일요일마다 내가 꺼내 본단다. | Nadie ha preguntado en nueve años. Los domingos la saco. | 九年來沒人問過。我每個星期天都拿出來看。
end

call 4_8_g
g: was asleep. it's fine | 자고 있었음. 괜찮아 | estaba dormido. estoy bien | 在睡。沒事
? Sorry, go back to bed. | 미안해요, 다시 자요. | Perdona, vuelve a la cama. | 抱歉，回去睡吧。
  g: awake now. tell me something | 이제 깼음. 뭐라도 말해 봐 | ya me he despertado. cuéntame algo | 醒了。說點什麼
? Careful. It will rain. | 조심해요. 비 와요. | Cuidado. Va a llover. | 小心。會下雨喔。
  g: fine. not fine. sleepy | 괜찮. 안 괜찮. 졸림 | bien. no bien. sueño | 沒事。有事。想睡
end

call 5_7_j
j: You again!! Best day EVER for the telephone!! | 또 너야!! 전화 인생 최고의 날이다!! | ¡¡Tú otra vez!! ¡¡El MEJOR día de teléfono de la historia!! | 又是你！！今天是電話史上最棒的一天！！
? Still on the sea wall? | 아직 방파제예요? | ¿Sigues en el rompeolas? | 還在防波堤上嗎？
  j: Walking home along the top of it. Arms out. | 방파제 위를 걸어서 집에 가는 중. 팔 벌리고. | Vuelvo a casa andando por encima. Con los brazos abiertos. | 沿著堤頂走回家。張開雙手。
? How are the sheep? | 양들은 잘 있어요? | ¿Qué tal las ovejas? | 羊還好嗎？
  j: One of them WAVED!! | 한 마리가 손 흔들었어!! | ¡¡Una me ha SALUDADO!! | 有一隻跟我揮手！！
end

call 8_11_h
h: At this hour I take off the earrings, and am merely magnificent. | 이 시간엔 귀걸이를 빼지. 그러면 그저 근사할 뿐이란다. | A esta hora me quito los pendientes, y me quedo en simplemente magnífica. | 這個時間我會摘下耳環，只剩下單純的華麗。
? Good night, Torvane. | 안녕히 주무세요, 토르베인. | Buenas noches, Torvane. | 晚安，托爾雯。
  h: I forecast that you will sleep badly. There. That is a present. | 너는 잠을 설칠 거라고 예보하마. 자. 선물이다. | Pronostico que dormirás mal. Ya está. Es un regalo. | 我預報你會睡不好。好了。這是送你的禮物。
? Tell me about the opera. | 오페라 얘기 해 주세요. | Cuénteme lo de la ópera. | 跟我說說歌劇的事。
  h: Another night. It needs an interval. | 다른 날 밤에. 그 얘긴 중간 휴식이 필요하거든. | Otra noche. Necesita un entreacto. | 改天晚上吧。那得有中場休息。
end

call 8_11_y
y: I'm just saying good night to the cold frames. | 모종 틀들한테 잘 자라고 인사하는 중이에요. | Estoy dando las buenas noches a los semilleros. | 我正在跟育苗箱說晚安。
? Say it from me. | 제 인사도 전해 줘요. | Dáselas de mi parte. | 也幫我說一聲。
  y: They say it back. Well, they creaked. | 쟤들도 인사하네요. 뭐, 삐걱거렸어요. | Te las devuelven. Bueno, han crujido. | 它們也說晚安。嗯，是嘎吱了一聲。
? Have you had supper? | 저녁은 먹었어요? | ¿Has cenado? | 吃晚餐了沒？
  y: A turnip. There are still nine. | 순무 하나요. 아직 아홉 개 남았어요. | Un nabo. Aún quedan nueve. | 一顆蕪菁。還剩九顆。
end

call 9_10_g
g: shift started. kettle on | 근무 시작. 물 올림 | empieza el turno. agua al fuego | 上班了。水燒上了
? What tea? | 무슨 차? | ¿Qué té? | 什麼茶？
  g: grey | 잿빛 | gris | 灰的
? Quiet night? | 조용한 밤이에요? | ¿Noche tranquila? | 今晚安靜嗎？
  g: so far. nice, isn't it | 아직은. 좋지 않아? | de momento. se está bien, ¿no? | 目前。不錯吧
end

call 9_11_j
j: Can't sleep!! Counting sheep doesn't work once you've MET them!! | 잠이 안 와!! 양을 직접 만나고 나면 양 세기가 안 통해!! | ¡¡No puedo dormir!! ¡¡Contar ovejas no funciona cuando ya las CONOCES!! | 睡不著！！跟羊「見過面」之後，數羊就沒用了！！
? Try counting clouds. | 구름을 세 봐요. | Prueba a contar nubes. | 試試數雲。
  j: One. Mizzle. Aww. | 하나. 미즐. 아우. | Una. Mizzle. Ooh. | 一朵。濛濛。好可愛。
? Try being quiet. | 조용히 있어 봐요. | Prueba a estar callada. | 試試安靜一下。
  j: ...Oh. Oh, that's quite nice. | ...어. 어, 이거 꽤 좋네. | ...Oh. Oh, pues se está bien. | ……喔。喔，這樣還挺舒服的。
end

calls c12c

call 1_11_g
g: the static's back. hear it? | 잡음 또 들림. 들려? | vuelve la estática. ¿la oyes? | 雜訊又來了。聽到了嗎？
? It sounds lonely. | 외로운 소리 같아요. | Suena solitaria. | 聽起來好寂寞。
  g: thought so too | 나도 그렇게 생각함 | yo también lo pensé | 我也這麼覺得
? It sounds like a forecast. | 일기 예보 같아요. | Parece un pronóstico. | 聽起來像氣象預報。
  g: for boats long home | 오래전에 돌아온 배들을 위한 | para barcos que volvieron hace mucho | 給早已回港的船
end

calls c13c

call 1_12_j
j: I'm making SOUP!! How much tea goes in? | 나 수프 끓이는 중!! 찻잎은 얼마나 넣어? | ¡¡Estoy haciendo SOPA!! ¿Cuánto té lleva? | 我在煮湯！！要放多少茶葉？
? None. | 안 넣어요. | Nada. | 不放。
  j: Ah. How do you get it OUT? | 아. 그럼 어떻게 빼?? | Ah. ¿Y cómo se SACA? | 啊。那要怎麼撈出來？？
? Who is it for? | 누구 줄 거예요? | ¿Para quién es? | 要煮給誰？
  j: Pellaro. He's gone all quiet, even for him. | 펠라로. 완전 조용해졌어, 펠라로치고도. | Para Pellaro. Se ha quedado muy callado, hasta para él. | 佩拉羅。他變得好安靜，就算以他來說也太安靜了。
end

calls c21c download=c2

call 1_11_s
s: Lost Weather Office, Corvin speaking. Is this call official? | 날씨 분실물 센터, 코르빈입니다. 공무상의 통화입니까? | Oficina de Tiempo Perdido, le habla Corvin. ¿Es una llamada oficial? | 失物天氣招領處，我是柯爾文。請問這是公務來電嗎？
? Entirely. | 전적으로요. | Totalmente. | 完全是。
  s: Then I shall enjoy it in writing. | 그렇다면 서면으로 즐기겠습니다. | Entonces la disfrutaré por escrito. | 那我就以書面方式好好享受。
? Not at all. | 전혀요. | En absoluto. | 完全不是。
  s: One moment. I shall take off my sleeve garters. | 잠시만요. 소매 밴드를 풀겠습니다. | Un momento. Voy a quitarme los ligueros de las mangas. | 請稍候。我先把袖箍摘下來。
end

calls c22c download=c2

call 1_11_h
h: Speak up, my barometer, I am standing in the hail that I did not predict. | 크게 말하렴, 나의 기압계야. 내가 예보하지 않은 우박 속에 서 있거든. | Habla más alto, barómetro mío, que estoy bajo el granizo que no predije. | 大聲點，我的氣壓計，我正站在我沒預報到的冰雹裡。
? Come inside! | 안으로 들어오세요! | ¡Entre! | 快進來！
  h: And let it think that it has won? | 그래서 우박이 이겼다고 생각하게 두라고? | ¿Y dejar que crea que ha ganado? | 然後讓它以為自己贏了？
? Did you know it was coming? | 올 줄 알고 계셨어요? | ¿Sabía que iba a caer? | 您知道它會來嗎？
  h: What an extraordinary suggestion. | 참으로 기상천외한 소리로구나. | Qué insinuación tan extraordinaria. | 多麼匪夷所思的說法。
end

calls c23c download=c2

call 1_11_s
s: I was sharpening the pencils. They did not need it. | 연필을 깎고 있었습니다. 깎을 필요는 없었습니다만. | Estaba afilando los lápices. No les hacía falta. | 我在削鉛筆。其實不需要削。
? Is something on your mind? | 무슨 고민 있으세요? | ¿Le preocupa algo? | 您有心事嗎？
  s: A small matter, twenty-two years old. | 사소한 일입니다. 이십이 년 묵은. | Un asunto menor, de hace veintidós años. | 一件小事，二十二年了。
? How many are there? | 몇 자루나 있어요? | ¿Cuántos hay? | 總共有幾支？
  s: Forty. One for each year. I had not noticed until now. | 마흔 자루입니다. 한 해에 하나씩. 지금까지 몰랐군요. | Cuarenta. Uno por año. No me había dado cuenta hasta ahora. | 四十支。一年一支。我直到現在才發現。
end

calls g11c download=g

call 1_11_g
g: moved my jar. higher shelf | 병 옮겼음. 더 높은 선반 | he movido el tarro. estante más alto | 把罐子移了。放更高的架子
? Why higher? | 왜 더 높이요? | ¿Por qué más alto? | 為什麼要放更高？
  g: so i look less | 덜 보려고 | para mirarlo menos | 這樣比較少看
? Can you still see it? | 그래도 보여요? | ¿Aún lo ves? | 還看得到嗎？
  g: from the chair. yes | 의자에서는. 보임 | desde la silla. sí | 坐椅子上。看得到
end

calls g12c download=g

call 1_11_g
g: lid's a bit loose | 뚜껑이 좀 헐거움 | la tapa está algo floja | 蓋子有點鬆
? Will you tighten it? | 꽉 조일 거예요? | ¿La vas a apretar? | 你會把它鎖緊嗎？
  g: haven't yet | 아직 안 함 | aún no | 還沒
? Can you smell the rope? | 밧줄 냄새 나요? | ¿Hueles la cuerda? | 聞得到繩子味嗎？
  g: a little. don't tell | 조금. 비밀 | un poco. no lo digas | 一點。別說出去
end

calls g13c download=g

call 1_11_g
g: letter from my sister | 여동생한테 편지 옴 | carta de mi hermana | 妹妹來信
? What does she say? | 뭐래요? | ¿Qué dice? | 她說什麼？
  g: harbour's foggy. come see | 항구에 안개 꼈대. 보러 오래 | el puerto tiene niebla. ven a verla | 港口起霧了。叫我回去看
? Will you write back? | 답장 쓸 거예요? | ¿Le vas a contestar? | 你會回信嗎？
  g: wrote five words already | 벌써 다섯 마디 씀 | ya llevo cinco palabras | 已經寫了五個字
end

calls g21c download=g

call 1_11_g
g: went outside. in daylight | 밖에 나갔음. 대낮에 | he salido. de día | 出門了。白天
? How was it? | 어땠어요? | ¿Qué tal? | 怎麼樣？
  g: bright. overrated. one nice dog | 눈부심. 과대평가. 괜찮은 개 한 마리 | mucha luz. sobrevalorado. un perro majo | 很亮。被高估了。有隻不錯的狗
? I'm proud of you. | 자랑스러워요. | Qué orgullo me das. | 我以你為榮。
  g: stop it. go on | 그만해. 계속해 | para. sigue | 別說了。繼續
end

calls g22c download=g

call 1_11_g
g: what if it's just damp | 그냥 눅눅하기만 하면 어쩌지 | y si solo es humedad | 萬一只是濕氣呢
? Then you'll still remember it. | 그래도 기억은 나잖아요. | Aun así lo recordarás. | 那你還是會想起來。
  g: suppose i would | 그렇겠지 | supongo que sí | 大概吧
? It won't be. | 그럴 리 없어요. | No lo será. | 不會的。
  g: you sound sure. good | 확신하네. 좋아 | lo dices con seguridad. bien | 你聽起來很確定。很好
end

calls g23c download=g

call 1_11_g
g: tomorrow, then | 그럼 내일 | mañana, entonces | 那就明天
? Are you ready? | 준비됐어요? | ¿Estás listo? | 準備好了嗎？
  g: no. coming anyway | 아니. 그래도 감 | no. voy igual | 沒有。還是會去
? I'll hold the lid. | 뚜껑은 제가 잡을게요. | Yo sujeto la tapa. | 蓋子我來拿。
  g: was hoping you would | 그래 주길 바랐음 | esperaba que lo dijeras | 就希望你這麼說
end

calls gb2c download=g

call 6_6_g
g: not much to say | 할 말 별로 없음 | no hay mucho que decir | 沒什麼好說的
? I'm sorry. | 미안해요. | Lo siento. | 對不起。
  g: i know | 알아 | lo sé | 我知道
? I'll stay on anyway. | 그래도 안 끊고 있을게요. | Me quedo al teléfono igualmente. | 我還是會陪你講著。
  g: all right | 그래 | vale | 好
end

calls h11c download=h

call 1_11_h
h: I have been going through my trunk. The tin sheet has a dent shaped like my youth. | 트렁크를 뒤져 보았단다. 양철판에 내 젊은 날 모양으로 움푹 팬 자국이 있더구나. | He estado revolviendo mi baúl. La chapa tiene una abolladura con la forma de mi juventud. | 我翻了翻我的箱子。那片鐵皮上有個凹痕，形狀就像我的青春。
? Play it for me. | 한번 쳐 주세요. | Tóquela para mí. | 敲給我聽。
  h: Not yet. It must get used to the light. | 아직은 안 돼. 빛에 익숙해져야 하거든. | Todavía no. Tiene que acostumbrarse a la luz. | 還不行。它得先適應光線。
? What else is in there? | 거기 또 뭐가 있어요? | ¿Qué más hay ahí? | 裡面還有什麼？
  h: Eleven programmes and one wet one. | 공연 프로그램 열한 장, 그리고 젖은 것 한 장. | Once programas y uno mojado. | 十一份節目單，還有一份濕掉的。
end

calls h12c download=h

call 1_11_h
h: A fisherman thanked me today for being so reliably wrong. | 오늘 어떤 어부가 늘 믿음직하게 틀려 줘서 고맙다고 하더구나. | Hoy un pescador me ha dado las gracias por fallar con tanta fiabilidad. | 今天有個漁夫謝謝我，說我錯得這麼可靠。
? It is a kind of gift. | 그것도 일종의 재능이죠. | Es una especie de don. | 這也算是一種天賦。
  h: It is a kind of hiding, dear. But thank you. | 일종의 숨는 방법이지, 얘야. 그래도 고맙다. | Es una especie de escondite, tesoro. Pero gracias. | 那是一種躲藏，親愛的。不過謝謝你。
? Did you mind? | 기분 상하셨어요? | ¿Le molestó? | 您介意嗎？
  h: I curtsied. One can mind while curtsying. | 무릎 굽혀 인사했지. 인사하면서도 기분은 상할 수 있는 법이란다. | Hice una reverencia. Se puede estar molesta haciendo una reverencia. | 我行了個屈膝禮。行禮的時候也是可以介意的。
end

calls h13c download=h

call 1_11_h
h: My knee says rain at ten past four. Tell nobody. | 내 무릎이 네 시 십 분에 비가 온다는구나. 아무한테도 말하지 마라. | Mi rodilla dice que lloverá a las cuatro y diez. No se lo digas a nadie. | 我的膝蓋說四點十分會下雨。誰都別說。
? It's ten past four. It's raining. | 지금 네 시 십 분이에요. 비 와요. | Son las cuatro y diez. Está lloviendo. | 現在四點十分。下雨了。
  h: How tiresome. | 참 성가시구나. | Qué fastidio. | 真煩人。
? Your secret is safe. | 비밀은 지켜 드릴게요. | Su secreto está a salvo. | 您的祕密很安全。
  h: Then you are a better instrument than most. | 그렇다면 넌 웬만한 기계보다 나은 기압계로구나. | Entonces eres mejor instrumento que la mayoría. | 那你比大多數儀器都強。
end

calls h21c download=h

call 1_11_h
h: I walked past the theatre. There is a tree growing in the stalls. | 극장 앞을 지나왔단다. 1층 객석에 나무가 자라고 있더구나. | He pasado por delante del teatro. Hay un árbol creciendo en el patio de butacas. | 我經過那座劇院。一樓觀眾席長出了一棵樹。
? It has a good seat. | 좋은 자리를 잡았네요. | Tiene una buena butaca. | 它坐到好位子了。
  h: Row F. It always was the best. | F열이야. 늘 제일 좋은 자리였지. | Fila F. Siempre fue la mejor. | F排。那一直是最好的位子。
? It wasn't your fault. | 토르베인 잘못이 아니었어요. | No fue culpa suya. | 那不是您的錯。
  h: I only said that it would come. I know. I know. | 난 그저 온다고 말했을 뿐이지. 알아. 알고 있단다. | Yo solo dije que llegaría. Lo sé. Lo sé. | 我只是說它會來。我知道。我知道。
end

calls h22c download=h

call 1_11_h
h: Suppose that one told the truth, just once, about a Tuesday. | 만약에 말이다, 딱 한 번, 어느 화요일에 대해 사실대로 말한다면. | Imagina que una dijera la verdad, solo una vez, sobre un martes. | 假如有人說了真話，就一次，關於某個星期二。
? Start with a small one. | 작은 것부터 해 봐요. | Empiece por uno pequeño. | 從小的開始。
  h: Light cloud. Oh! I feel quite undressed. | 구름 조금. 어머! 옷을 홀랑 벗은 기분이구나. | Nubes dispersas. ¡Oh! Me siento casi desnuda. | 少雲。哎呀！我覺得好像沒穿衣服。
? The fleet would be lost. | 어선들이 길을 잃을 거예요. | La flota se perdería. | 漁船隊會迷路的。
  h: We should have to warn them that I meant it. | 이번엔 진심이라고 미리 경고해 둬야겠지. | Habría que avisarles de que esta vez iba en serio. | 那就得先警告他們，我這次是認真的。
end

calls h23c download=h

call 1_11_h
h: I have written tomorrow's forecast, and I have not turned it upside down. | 내일 예보를 썼단다. 그리고 거꾸로 뒤집지 않았어. | He escrito el pronóstico de mañana, y no le he dado la vuelta. | 我寫好明天的預報了，而且沒有把它反過來。
? Read it to me. | 읽어 주세요. | Léamelo. | 唸給我聽。
  h: Fair. That is all. Fair. | 맑음. 그게 다야. 맑음. | Despejado. Nada más. Despejado. | 晴。就這樣。晴。
? Are you nervous? | 떨리세요? | ¿Está nerviosa? | 您緊張嗎？
  h: Darling, I am an opening night. | 얘야, 나는 초연의 밤 그 자체란다. | Cariño, soy una noche de estreno. | 親愛的，我就是首演之夜。
end

calls j11c download=j

call 1_11_j
j: I've got the big net out!! There's a WREN living in it!! | 큰 그물 꺼냈어!! 근데 거기 굴뚝새가 살고 있어!! | ¡¡He sacado la red grande!! ¡¡Vive un CHOCHÍN dentro!! | 我把大網子拿出來了！！裡面住著一隻鷦鷯！！
? Use the small net. | 작은 그물 써요. | Usa la red pequeña. | 用小網子。
  j: The small net has her SISTER!! | 작은 그물엔 걔 언니가 살아!! | ¡¡En la pequeña vive su HERMANA!! | 小網子裡住著她姊姊！！
? What are you after? | 뭘 잡으려고요? | ¿Qué quieres cazar? | 妳要抓什麼？
  j: A tailwind. No special one. Any old one. | 순풍. 특별한 거 말고. 아무거나. | Un viento de cola. Ninguno en especial. Cualquiera. | 一陣順風。沒有特定的。隨便哪一陣。
end

calls j12c download=j

call 1_11_j
j: Guess what!! I checked the fuel!! | 있잖아!! 나 연료 확인했다!! | ¡¡Adivina!! ¡¡He mirado el combustible!! | 你猜怎樣！！我檢查燃料了！！
? I'm so proud. | 정말 자랑스러워요. | Qué orgullo. | 我好驕傲。
  j: There wasn't any!! But I KNEW!! | 하나도 없었어!! 근데 알고는 있었다고!! | ¡¡No había nada!! ¡¡Pero lo SABÍA!! | 一滴都沒有！！但我「知道」了！！
? Who made you? | 누가 시켰어요? | ¿Quién te obligó? | 誰逼妳的？
  j: Nobody. I just thought you'd ask. | 아무도. 그냥 네가 물어볼 것 같아서. | Nadie. Pensé que me lo preguntarías. | 沒人。我只是覺得你會問。
end

calls j13c download=j

call 1_11_j
j: I flew right up to the edge of the water today. | 오늘 바다 바로 앞까지 날아갔어. | Hoy he volado hasta el borde mismo del agua. | 我今天一路飛到海邊。
? And then? | 그래서요? | ¿Y luego? | 然後呢？
  j: Then I admired it. Backwards. | 그다음엔 감상했지. 뒷걸음질로. | Luego la admiré. Marcha atrás. | 然後我欣賞了一下。倒著飛回來。
? That's further than yesterday. | 어제보다 더 멀리 갔네요. | Es más lejos que ayer. | 比昨天遠了。
  j: By a whole BEACH!! | 해변 하나만큼이나!! | ¡¡Por toda una PLAYA!! | 遠了一整片海灘！！
end

calls j21c download=j

call 1_11_j
j: It just stopped, you know. In the race. Like a hand let go. | 그냥 멈춰 버렸어. 경주 도중에. 누가 손을 놓은 것처럼. | Se paró sin más, ¿sabes? En la carrera. Como una mano que te suelta. | 它就這樣停了。在比賽中。像一隻手突然放開。
? That must have been frightening. | 무서웠겠어요. | Debió de darte mucho miedo. | 一定很可怕吧。
  j: It was so quiet. I've been loud ever since. | 너무 조용했어. 그 뒤로 계속 시끄럽게 살았지. | Había tanto silencio. Desde entonces soy ruidosa. | 好安靜。從那以後我就一直很吵。
? But you got home. | 그래도 집에 돌아왔잖아요. | Pero volviste a casa. | 但妳回到家了。
  j: In a herring boat. Third place, technically. | 청어잡이 배 타고. 엄밀히 따지면 3등이야. | En un barco arenquero. Tercer puesto, técnicamente. | 搭鯡魚船回來的。嚴格說來是第三名。
end

calls j22c download=j

call 1_11_j
j: Something pushed my hat off. From BEHIND!! | 뭔가가 내 모자를 벗겨 갔어. 뒤에서!! | Algo me ha tirado el sombrero. ¡¡Por DETRÁS!! | 有東西把我的帽子吹掉了。從背後！！
? Do you think it's yours? | 미렐카 바람인 것 같아요? | ¿Crees que es el tuyo? | 妳覺得是妳的那陣嗎？
  j: It smelled of that morning. I didn't dare turn round. | 그날 아침 냄새가 났어. 뒤돌아볼 엄두가 안 났어. | Olía a aquella mañana. No me atreví a darme la vuelta. | 有那天早上的味道。我不敢回頭。
? Go after it! | 쫓아가요! | ¡Ve a por él! | 追上去！
  j: The wind or the hat?? BOTH!! | 바람을, 모자를?? 둘 다!! | ¿¿El viento o el sombrero?? ¡¡LOS DOS!! | 追風還是追帽子？？兩個都追！！
end

calls j23c download=j

call 1_11_j
j: Two bottles, two sandwiches and a map. Have I forgotten anything? | 가스통 두 개, 샌드위치 두 개, 지도 하나. 빠뜨린 거 있어? | Dos bombonas, dos bocadillos y un mapa. ¿Se me olvida algo? | 兩瓶瓦斯、兩個三明治、一張地圖。我有忘了什麼嗎？
? Someone to wave you off. | 배웅해 줄 사람이요. | Alguien que te despida. | 一個幫妳送行的人。
  j: Oh. Would you? With both arms? | 아. 해 줄래? 두 팔로? | Oh. ¿Lo harías? ¿Con los dos brazos? | 喔。你願意嗎？兩隻手一起揮？
? Your nerve. | 용기요. | Tu valor. | 妳的勇氣。
  j: Packed it first. It's under the sandwiches. | 제일 먼저 챙겼지. 샌드위치 밑에 있어. | Lo metí lo primero. Está debajo de los bocadillos. | 第一個就裝了。在三明治底下。
end

calls s11c download=s

call 1_11_s
s: I have been sent a leaflet about retirement. The man on it is fishing. | 은퇴에 관한 안내문을 받았습니다. 표지의 남자는 낚시를 하고 있군요. | Me han enviado un folleto sobre la jubilación. El hombre de la portada está pescando. | 我收到一份退休說明手冊。封面上的男人在釣魚。
? Do you like fishing? | 낚시 좋아하세요? | ¿Le gusta pescar? | 您喜歡釣魚嗎？
  s: I should feel obliged to give them back. | 물고기를 돌려줘야 할 의무감을 느낄 겁니다. | Me sentiría obligado a devolverlos. | 我會覺得有義務把魚還回去。
? Throw it away. | 버리세요. | Tírelo. | 丟掉吧。
  s: I have filed it under Fiction. | 소설 항목으로 분류해 두었습니다. | Lo he archivado en Ficción. | 我已經把它歸到「小說類」了。
end

calls s12c download=s

call 1_11_s
s: I have been showing Mr Holmwyck the filing. He has eaten the letter Q. | 홈윅 선배님께 서류 정리법을 보여 드리는 중이었습니다. ㅋ 항목을 드셨습니다. | Le estaba enseñando el archivo al señor Holmwyck. Se ha comido la letra Z. | 我在教霍姆威克先生歸檔。他把注音ㄑ那一格吃掉了。
? Was there much in it? | 거기 든 게 많았어요? | ¿Había mucho en ella? | 裡面東西多嗎？
  s: One squall, misspelled. | 칼바람 하나요. 철자가 틀린. | Un cierzo, escrito con zeta. | 只有一陣強風，注音還拼錯了。
? Nobody could replace you. | 아무도 코르빈을 대신할 수 없어요. | Nadie podría sustituirle. | 沒有人能取代您。
  s: That is kind, and administratively alarming. | 친절한 말씀이지만, 행정적으로는 우려스럽습니다. | Es muy amable, y administrativamente alarmante. | 您真好心，但在行政上令人擔憂。
end

calls s13c download=s

call 1_11_s
s: I keep a certain page in my hat. It has been there for some time. | 모자 속에 어떤 종이 한 장을 넣어 두고 있습니다. 꽤 오래되었지요. | Guardo cierta página en el sombrero. Lleva ahí bastante tiempo. | 我在帽子裡放著某一頁紙。已經放了好一陣子。
? Is it heavy? | 무거워요? | ¿Pesa? | 重嗎？
  s: Four grams. Yes. | 4그램입니다. 네, 무겁습니다. | Cuatro gramos. Sí. | 四公克。是的，很重。
? You meant well. | 좋은 뜻으로 하신 거잖아요. | Lo hizo con buena intención. | 您是出於好意。
  s: There is no box for that, I have looked. | 그런 칸은 없습니다. 찾아봤습니다. | No hay casilla para eso, ya lo he mirado. | 表格上沒有這一格，我找過了。
end

calls s21c download=s

call 1_11_s
s: I have drafted a complaint against myself. It is rather good. | 저 자신에 대한 민원서를 작성했습니다. 꽤 잘 썼습니다. | He redactado una queja contra mí mismo. Está bastante bien. | 我起草了一份針對自己的申訴書。寫得相當好。
? Don't send it. | 보내지 마세요. | No la envíe. | 別寄出去。
  s: It would only come to me. | 보내 봤자 제게 올 겁니다. | Solo llegaría a mí. | 寄了也只會寄到我這裡。
? What is the penalty? | 처벌은 뭔데요? | ¿Cuál es la sanción? | 處分是什麼？
  s: A stern look. I have been practising in the kettle. | 엄한 눈길입니다. 주전자에 비춰 보며 연습하고 있습니다. | Una mirada severa. La he estado ensayando en la tetera. | 嚴厲的一瞥。我一直對著水壺練習。
end

calls s22c download=s

call 1_11_s
s: Pellaro brought me a leek today, for no reason. I had to sit down. | 오늘 펠라로가 아무 이유 없이 대파를 가져다주었습니다. 앉아야 했습니다. | Hoy Pellaro me ha traído un puerro, sin motivo alguno. He tenido que sentarme. | 今天佩拉羅無緣無故送了我一根韭蔥。我不得不坐下來。
? He is fond of you. | 펠라로가 코르빈 씨를 좋아하나 봐요. | Le tiene cariño. | 他很喜歡您。
  s: So I am forced to conclude. | 그렇게 결론을 내릴 수밖에 없군요. | Eso me veo obligado a concluir. | 我不得不得出這個結論。
? Tell him the truth. | 펠라로한테 사실대로 말하세요. | Dígale la verdad. | 告訴他真相吧。
  s: I have pencilled it in. Then I inked it. | 연필로 일정을 적어 두었습니다. 그러고는 잉크로 덧썼습니다. | Lo he apuntado a lápiz. Luego lo he repasado con tinta. | 我先用鉛筆寫進行程，然後又用墨水描了一遍。
end

calls s23c download=s

call 1_11_s
s: Tomorrow I shall read out a page. I should like to know where you will be standing. | 내일 한 페이지를 낭독할 겁니다. 보호자님이 어디에 서 계실지 알고 싶습니다. | Mañana leeré una página en voz alta. Me gustaría saber dónde estará usted. | 明天我要朗讀一頁。我想知道您會站在哪裡。
? Right at the front. | 맨 앞에요. | Justo delante. | 最前面。
  s: Then I shall not need my spectacles. | 그럼 안경은 필요 없겠군요. | Entonces no necesitaré las gafas. | 那我就不需要眼鏡了。
? Next to you. | 코르빈 씨 옆에요. | A su lado. | 您旁邊。
  s: That is against the seating plan. Thank you. | 좌석 배치도에 어긋납니다. 감사합니다. | Eso va contra el plano de asientos. Gracias. | 這不符合座位表。謝謝您。
end

calls s24c download=s

call 1_1_h
h: I am pinning a carnation on Corvin, and he is asking for a receipt. | 코르빈한테 카네이션을 달아 주는데, 영수증을 달라는구나. | Le estoy prendiendo un clavel a Corvin, y me pide un recibo. | 我正在幫柯爾文別康乃馨，他卻跟我要收據。
? Give him one. | 하나 써 주세요. | Déselo. | 給他一張吧。
  h: I have kissed his forehead. It will have to do. | 이마에 입을 맞춰 줬단다. 그걸로 대신해야지. | Le he dado un beso en la frente. Tendrá que valer. | 我親了他的額頭。只好拿這個代替了。
? How does he look? | 코르빈 씨 어때 보여요? | ¿Qué aspecto tiene? | 他看起來怎麼樣？
  h: Forty years younger, and terrified. | 사십 년은 젊어 보이고, 잔뜩 겁먹었어. | Cuarenta años más joven, y aterrado. | 年輕了四十歲，而且嚇壞了。
end

call 1_1_g
g: ironed my cap | 모자 다렸음 | he planchado la gorra | 把帽子燙了
? For Corvin? | 코르빈 씨 때문에요? | ¿Por Corvin? | 為了柯爾文？
  g: he ironed mine first | 그 양반이 먼저 내 걸 다려 줬음 | él planchó la mía primero | 他先幫我燙的
? It suits you. | 잘 어울려요. | Te queda bien. | 很適合你。
  g: you can't see it | 안 보이잖아 | no la estás viendo | 你又看不到
end

call 1_1_s
s: Corvin speaking. For the last time in an official capacity. | 코르빈입니다. 공식적인 자격으로는 마지막입니다. | Le habla Corvin. Por última vez a título oficial. | 我是柯爾文。這是最後一次以公務身分接聽。
? And unofficially? | 비공식적으로는요? | ¿Y a título extraoficial? | 那非公務的呢？
  s: I am at home on Thursdays, and have a good teapot. | 목요일마다 집에 있고, 좋은 찻주전자가 있습니다. | Los jueves estoy en casa, y tengo una buena tetera. | 我每週四都在家，還有一把好茶壺。
? You'll be splendid. | 멋지게 해내실 거예요. | Estará espléndido. | 您一定會很出色。
  s: I shall be punctual. It is the same thing. | 시간은 지킬 겁니다. 같은 말이지요. | Seré puntual. Es lo mismo. | 我會準時。這是一樣的意思。
end

call 1_1_y
y: We've hidden his cake behind the ledgers. Was that silly? | 케이크를 장부 뒤에 숨겼어요. 바보 같았나요? | Hemos escondido su tarta detrás de los registros. ¿Ha sido una tontería? | 我們把他的蛋糕藏在帳本後面了。這樣很傻嗎？
? He'll find it at once. | 금방 찾으실 거예요. | La encontrará enseguida. | 他馬上就會發現。
  y: He has. He's pretending not to, bless him. | 벌써 찾으셨어요. 못 찾은 척하고 계세요, 귀여우셔라. | Ya la ha encontrado. Hace como que no, el pobre. | 他已經發現了。還假裝沒看到，真可愛。
? What kind is it? | 무슨 케이크예요? | ¿De qué es? | 什麼蛋糕？
  y: Plain. He asked for plain once, and we never forgot. | 아무것도 안 넣은 거요. 한 번 그런 걸 달라고 하셨는데, 다들 잊지 않았어요. | Sencilla. Una vez pidió una sencilla, y nunca lo olvidamos. | 原味的。他有次說要原味，我們就一直記得。
end

call 1_1_j
j: I'm doing a FLY-PAST!! With a banner!! | 축하 비행 할 거야!! 현수막 달고!! | ¡¡Voy a hacer un DESFILE AÉREO!! ¡¡Con pancarta!! | 我要來個飛行表演！！還掛布條！！
? What does it say? | 뭐라고 적었어요? | ¿Qué pone? | 上面寫什麼？
  j: REGARDS, CORVIN!! | 코르빈 드림!! | ¡¡ATENTAMENTE, CORVIN!! | 柯爾文敬上！！
? Have you got gas? | 가스는 있어요? | ¿Tienes gas? | 有瓦斯嗎？
  j: He put it in the basket himself. With a note. | 코르빈이 직접 바구니에 넣어 줬어. 쪽지까지 붙여서. | Lo metió él mismo en la cesta. Con una nota. | 他親自放進吊籃裡的。還附了張紙條。
end

calls y11c download=y

call 1_11_y
y: I dreamed about a plum tree. I don't even have one. Sorry, you rang me. | 자두나무 꿈을 꿨어요. 자두나무도 없는데. 죄송해요, 전화하신 건 그쪽인데. | He soñado con un ciruelo. Ni siquiera tengo uno. Perdona, que me has llamado tú. | 我夢到一棵李子樹。我明明沒有李子樹。抱歉，是你打給我的。
? Tell me the dream. | 꿈 얘기 해 줘요. | Cuéntame el sueño. | 跟我說說那個夢。
  y: There was a ladder, and somebody holding the bottom. | 사다리가 있었고, 누가 밑에서 잡아 주고 있었어요. | Había una escalera, y alguien sujetándola por abajo. | 有一把梯子，有人在下面扶著。
? I rang to hear things like that. | 그런 얘기 들으려고 전화한 거예요. | Te he llamado para oír cosas así. | 我就是想聽這種事才打的。
  y: Oh. I've got lots, then. | 아. 그럼 많이 있어요. | Oh. Pues tengo muchas. | 喔。那我有很多。
end

calls y12c download=y

call 1_11_y
y: Mizzle's been following me round all morning. | 미즐이 아침 내내 절 졸졸 따라다녀요. | Mizzle lleva toda la mañana siguiéndome. | 濛濛整個早上都跟著我。
? Let it. | 그러게 둬요. | Déjala. | 讓它跟吧。
  y: I've slowed down a bit, so it can keep up. | 따라올 수 있게 조금 천천히 걷고 있어요. | He ido un poco más despacio, para que pueda seguirme. | 我放慢了一點，讓它跟得上。
? Does it bother you? | 신경 쓰여요? | ¿Te molesta? | 你會介意嗎？
  y: It's like a word I can't think of. | 생각이 안 나는 말 같아요. | Es como una palabra que no me sale. | 就像一個想不起來的詞。
end

calls y13c download=y

call 1_11_y
y: Gran's garden's a car park now. They say it's quite a nice one. | 할머니 밭은 이제 주차장이에요. 꽤 괜찮은 주차장이래요. | El huerto de la abuela ahora es un aparcamiento. Dicen que es bastante bonito. | 奶奶的菜園現在是停車場了。聽說還是個挺不錯的停車場。
? You're allowed to hate it. | 싫어해도 돼요. | Puedes odiarlo. | 你可以討厭它。
  y: Am I? I hate the ticket machine a bit. | 그래도 돼요? 정산기는 좀 싫어요. | ¿Puedo? La máquina de tiques la odio un poco. | 可以嗎？我有點討厭那台繳費機。
? Might anything be left? | 뭐라도 남아 있을까요? | ¿Quedará algo? | 會不會還留下什麼？
  y: Chives, perhaps. You can't discourage a chive. | 부추는 혹시 모르죠. 부추는 기죽일 수가 없거든요. | Cebollino, quizá. Al cebollino no hay quien lo desanime. | 也許還有細香蔥。細香蔥是打擊不了的。
end

calls yb1c download=y

call 7_11_y
y: Oh, hello. I'm fine, thank you. Everything's fine. | 아, 안녕하세요. 전 괜찮아요, 고마워요. 다 괜찮아요. | Ah, hola. Estoy bien, gracias. Todo está bien. | 喔，你好。我沒事，謝謝。一切都沒事。
? It's pouring here. | 여긴 비가 퍼부어요. | Aquí está diluviando. | 我這裡下大雨了。
  y: Is it? I expect it will pass. | 그래요? 곧 그치겠죠. | ¿Sí? Ya pasará. | 是嗎？應該很快就會停吧。
? I don't believe you. | 못 믿겠어요. | No te creo. | 我不相信。
  y: No. Well. I'd better see to the leeks. | 그렇죠. 음. 대파를 돌봐야겠어요. | No. Bueno. Será mejor que vaya a ver los puerros. | 也是。嗯。我該去照顧韭蔥了。
end

calls y21c download=y

call 1_11_y
y: I nearly said it today. The thing I always say. I had a biscuit instead. | 오늘 하마터면 그 말을 할 뻔했어요. 늘 하던 그 말이요. 대신 비스킷을 먹었어요. | Hoy casi lo digo. Lo que digo siempre. Me comí una galleta en su lugar. | 我今天差點又說了。那句我老是說的話。我改吃了一塊餅乾。
? Well done. | 잘했어요. | Bien hecho. | 做得好。
  y: It was a lot of biscuits, by the evening. | 저녁때쯤엔 비스킷이 꽤 많아졌어요. | Al llegar la noche, eran muchas galletas. | 到了晚上，已經吃了好多塊。
? How are you really? | 진짜 기분은 어때요? | ¿Cómo estás de verdad? | 你真正感覺怎麼樣？
  y: Wobbly. Oh! It's stopped raining. | 흔들흔들해요. 앗! 비가 그쳤어요. | Tembloroso. ¡Oh! Ha dejado de llover. | 搖搖晃晃的。啊！雨停了。
end

calls y22c download=y

call 1_11_y
y: Corvin cried on my shoulder. I didn't know what to do, so I patted his forms. | 코르빈 씨가 제 어깨에 기대서 우셨어요. 어떻게 해야 할지 몰라서 서류를 토닥여 드렸어요. | Corvin ha llorado en mi hombro. No sabía qué hacer, así que le he dado palmaditas a sus impresos. | 柯爾文靠在我肩上哭了。我不知道該怎麼辦，就拍了拍他的表格。
? Are you cross with him? | 아직 화났어요? | ¿Sigues enfadado con él? | 你還在生他的氣嗎？
  y: Till Thursday. I can do both, it turns out. | 목요일까지요. 알고 보니 둘 다 할 수 있더라고요. | Hasta el jueves. Resulta que puedo hacer las dos cosas. | 氣到星期四。原來兩種我都做得到。
? And who pats you? | 그럼 펠라로는 누가 토닥여 줘요? | ¿Y a ti quién te da palmaditas? | 那誰來拍拍你？
  y: You do, I think. Down the telephone. | 그쪽이요, 아마. 전화로요. | Tú, creo. Por teléfono. | 你吧，我想。透過電話。
end

calls y23c download=y

call 1_11_y
y: I've been practising on the leeks. There are more than ten of them. | 대파들 앞에서 연습하고 있었어요. 열 포기가 넘거든요. | He estado practicando con los puerros. Son más de diez. | 我一直在對著韭蔥練習。它們超過十根。
? Say it to me. | 저한테 말해 봐요. | Dímelo a mí. | 說給我聽。
  y: It's mine. Oh dear. It's bigger out loud. | 제 거예요. 어머나. 소리 내서 말하니까 더 크네요. | Es mía. Ay, madre. En voz alta es más grande. | 它是我的。天哪。說出聲來感覺更大了。
? How did they take it? | 대파들 반응은요? | ¿Cómo se lo tomaron? | 它們反應如何？
  y: They stood all the way through. | 끝까지 꼿꼿이 서서 들어 줬어요. | Lo escucharon de pie hasta el final. | 它們從頭到尾都站著聽。
end

calls spc1c download=spc

call 1_11_y
y: I've put a scarf on the snow. It seemed rude not to. | 눈사람한테 목도리를 둘러 줬어요. 안 해 주면 실례 같아서요. | Le he puesto una bufanda a la nieve. Me parecía de mala educación no hacerlo. | 我幫雪圍了條圍巾。不圍好像很沒禮貌。
? Does it like it? | 좋아해요? | ¿Le gusta? | 它喜歡嗎？
  y: It hasn't melted, so I think it's being polite. | 안 녹았으니까 예의를 지키는 것 같아요. | No se ha derretido, así que creo que está siendo educada. | 它沒融化，所以我想它是在客氣。
? Happy midwinter! | 즐거운 동지 보내요! | ¡Feliz pleno invierno! | 冬至快樂！
  y: And to you! There's a leek in your stocking. Sorry, that was the surprise. | 그쪽도요! 양말 속에 대파가 있어요. 죄송해요, 깜짝 선물이었는데. | ¡Igualmente! Hay un puerro en tu calcetín. Perdón, era la sorpresa. | 你也是！你的襪子裡有一根韭蔥。抱歉，那本來是驚喜。
end

calls spc2c download=spc

call 1_11_g
g: fog froze. it tinkles | 안개가 얼었음. 짤랑거림 | la niebla se ha helado. tintinea | 霧結冰了。會叮噹響
? Let me hear. | 들려줘요. | Déjame oírlo. | 讓我聽聽。
  g: there. don't clap | 자. 박수 금지 | ahí. no aplaudas | 聽。不准拍手
? Did you get a present? | 선물 받았어요? | ¿Te han hecho un regalo? | 你有收到禮物嗎？
  g: a cap. same cap. perfect | 모자. 똑같은 모자. 완벽 | una gorra. la misma gorra. perfecto | 一頂帽子。同一款。完美
end

calls fdasc download=c3

call 1_11_v
v: Tolvek. You have me until the tide turns. | 톨베크요. 물때가 바뀔 때까지는 들어 주겠소. | Tolvek. Me tienes hasta que cambie la marea. | 托維克。潮水轉向之前，我都在。
? How long is that? | 그게 얼마나 되는데요? | ¿Y cuánto es eso? | 那是多久？
  v: About as long as it takes. | 걸릴 만큼 걸리지. | Más o menos lo que haga falta. | 大概就是需要多久就多久。
? How is the crossing? | 항해는 어때요? | ¿Qué tal la travesía? | 航行還順利嗎？
  v: Wet underneath. It generally is. | 밑이 젖었소. 대개 그렇지. | Mojada por debajo. Como casi siempre. | 底下是濕的。通常都這樣。
end

calls c31c download=c3

call 1_11_v
v: The inspector has counted my lifebelts twice. | 감사관이 구명부표를 두 번이나 세었소. | La inspectora ha contado mis salvavidas dos veces. | 那位督察把我的救生圈數了兩遍。
? Were they all there? | 다 있었어요? | ¿Estaban todos? | 都在嗎？
  v: One more, the second time. She is thinking about it. | 두 번째엔 하나가 더 많았소. 그걸 곰곰이 생각하는 중이오. | La segunda vez había uno más. Se lo está pensando. | 第二次多了一個。她正在想這件事。
? Is she so bad? | 그렇게 깐깐한 사람이에요? | ¿Tan mala es? | 她有那麼糟嗎？
  v: She has never been rained on. It is hard to blame a person after that. | 비를 맞아 본 적이 없는 사람이오. 그런 사람을 탓하기는 어렵지. | Nunca le ha llovido encima. Después de eso, cuesta culpar a alguien. | 她從沒淋過雨。知道這點，就很難怪她了。
end

calls c32c download=c3

call 1_11_v
v: There is a sack of letters aboard for a house that fell in the sea. | 바다에 무너져 내린 집으로 가는 편지가 한 자루 실려 있소. | Llevo a bordo un saco de cartas para una casa que se cayó al mar. | 船上有一袋信，要寄給一棟已經沉進海裡的房子。
? What do you do with them? | 그 편지들은 어떻게 해요? | ¿Qué haces con ellas? | 那些信你怎麼處理？
  v: Slow down, going past. | 지나갈 때 속도를 늦추지. | Aminoro la marcha al pasar. | 經過時放慢速度。
? Who writes them? | 누가 쓰는 건데요? | ¿Quién las escribe? | 是誰寫的？
  v: Somebody who has not been told. Or has. | 소식을 못 들은 사람이겠지. 아니면 들은 사람이거나. | Alguien a quien no se lo han dicho. O sí. | 某個還沒被告知的人。或是已經知道的人。
end

calls c33c download=c3

call 1_11_v
v: That voice on the mast read out my father's boat last night. | 어젯밤 그 송신탑의 목소리가 우리 아버지 배 이름을 읽었소. | Anoche esa voz de la antena leyó el barco de mi padre. | 昨晚電塔上的那個聲音唸出了我父親的船。
? What did it say? | 뭐라고 했어요? | ¿Qué dijo? | 它說了什麼？
  v: Fair, and making for home. | 맑음, 귀항 중. | Despejado, y rumbo a casa. | 天氣晴，正在返航。
? Are you all right? | 괜찮아요? | ¿Estás bien? | 你還好嗎？
  v: Ask me at low water. | 썰물 때 물어보시오. | Pregúntamelo con la bajamar. | 等退潮時再問我。
end

calls v11c download=v

call 1_11_v
v: I have painted the funnel. It gives a man something to stand back from. | 굴뚝을 칠했소. 한 발 물러서서 바라볼 거리가 생기지. | He pintado la chimenea del barco. Le da a uno algo de lo que apartarse para mirar. | 我把煙囪漆好了。讓人有個可以退後幾步欣賞的東西。
? What colour? | 무슨 색이요? | ¿De qué color? | 什麼顏色？
  v: The same. I am not a revolutionary. | 원래 색 그대로. 나는 혁명가가 아니오. | El mismo. No soy un revolucionario. | 原來的顏色。我可不是革命家。
? May I see? | 봐도 돼요? | ¿Puedo verla? | 我可以看看嗎？
  v: Noon boat. I will keep you the dry seat. | 정오 배를 타시오. 안 젖는 자리를 맡아 두지. | En el barco del mediodía. Te guardaré el asiento seco. | 搭中午那班。我幫你留乾的位子。
end

calls v12c download=v

call 1_11_v
v: Forty thousand crossings, and I have never been further than the quay. | 사만 번을 건넜는데, 부두보다 더 멀리 가 본 적이 없소. | Cuarenta mil travesías, y nunca he pasado del muelle. | 跑了四萬趟，我卻從沒走出碼頭一步。
? Come up to the lighthouse. | 등대로 올라와요. | Sube al faro. | 上來燈塔吧。
  v: All those stairs. Well. Perhaps on a neap. | 그 많은 계단을. 뭐. 조금 때라면 혹시. | Con tantas escaleras. Bueno. Quizá con marea muerta. | 那麼多樓梯。嗯。也許等小潮的時候吧。
? Why not? | 왜요? | ¿Por qué no? | 為什麼不呢？
  v: Somebody has to be going back. | 누군가는 돌아가는 쪽이어야 하니까. | Alguien tiene que ser el que vuelve. | 總得有人是要回去的那個。
end

calls v13c download=v

call 1_11_v
v: Flat calm. I can hear your kettle from here. | 바다가 잔잔하오. 여기서도 그쪽 주전자 소리가 들리는군. | Calma chicha. Oigo tu tetera desde aquí. | 風平浪靜。我在這裡都聽得到你家的水壺聲。
? Shall I pour you one? | 한 잔 따라 드릴까요? | ¿Te sirvo una taza? | 要幫你倒一杯嗎？
  v: Leave it on the bollard. I will be by. | 계선주 위에 올려 두시오. 들르겠소. | Déjala en el noray. Ya pasaré. | 放在繫纜柱上。我會經過。
? I like a calm. | 저는 잔잔한 게 좋아요. | Me gusta la calma. | 我喜歡平靜。
  v: So did I, until I lost one. | 나도 그랬소. 하나를 잃기 전까지는. | A mí también, hasta que perdí una. | 我以前也是，直到我弄丟了一場。
end

calls v21c download=v

call 1_12_v
v: Found a letter down behind the boiler. It is addressed to me. | 보일러 뒤에서 편지 한 통을 찾았소. 수신인이 나요. | He encontrado una carta detrás de la caldera. Va dirigida a mí. | 在鍋爐後面找到一封信。是寄給我的。
? Open it. | 열어 봐요. | Ábrela. | 打開吧。
  v: It has waited thirty years. It can wait for my glasses. | 삼십 년을 기다렸으니, 안경 찾을 때까지도 기다릴 수 있겠지. | Ha esperado treinta años. Puede esperar a que encuentre las gafas. | 它等了三十年。再等我找眼鏡也無妨。
? Who is it from? | 누가 보냈어요? | ¿De quién es? | 誰寄的？
  v: I know the hand. That will do for today. | 아는 글씨요. 오늘은 그걸로 됐소. | Conozco la letra. Por hoy, basta. | 我認得這筆跡。今天這樣就夠了。
end

calls v22c download=v

call 1_12_v
v: I read it. Then I took the ferry round the island twice. | 읽었소. 그러고는 연락선을 몰고 섬을 두 바퀴 돌았지. | La he leído. Luego he dado dos vueltas a la isla con el ferri. | 我讀了。然後開著渡輪繞了島兩圈。
? Were there passengers? | 승객도 있었어요? | ¿Había pasajeros? | 船上有乘客嗎？
  v: Three. They were very decent about it. | 셋. 아주 점잖게 참아 주더군. | Tres. Se portaron muy bien. | 三個。他們都很體諒。
? What did it say? | 뭐라고 했어요? | ¿Qué dijo? | 它說了什麼？
  v: It said, no hurry. So that is all right. | 서두를 것 없다고. 그러니 괜찮소. | Decía: sin prisa. Así que bien. | 上面說，不急。所以沒關係。
end

calls v23c download=v

call 1_11_v
v: I have been told that I am to wear shoes tomorrow. | 내일은 구두를 신어야 한다는 말을 들었소. | Me han dicho que mañana tengo que llevar zapatos. | 有人說我明天得穿皮鞋。
? Boots will do. | 장화면 돼요. | Con las botas vale. | 穿靴子就行。
  v: I knew you were sound. | 역시 믿을 만한 사람이군. | Sabía que eras de fiar. | 我就知道你靠得住。
? Will you dance? | 춤출 거예요? | ¿Vas a bailar? | 你會跳舞嗎？
  v: I will sway. It comes with the work. | 흔들거릴 거요. 직업병이지. | Me balancearé. Va con el oficio. | 我會搖晃。職業病。
end

calls v24c download=v

call 1_1_v
v: She is tied up. Both ends. It feels very final. | 배를 묶어 두었소. 양쪽 끝 다. 아주 끝장난 기분이군. | Está amarrado. Por los dos extremos. Parece muy definitivo. | 船綁好了。兩頭都綁了。感覺好像再也不走了。
? It's only for one night. | 하룻밤뿐이에요. | Solo es una noche. | 只是一個晚上而已。
  v: That is what the anchor said. | 닻도 그렇게 말했소. | Eso dijo el ancla. | 錨也是這麼說的。
? Come on up. | 어서 올라와요. | Sube ya. | 快上來吧。
  v: On my way. Put the lamp where I can steer by it. | 가는 중이오. 등불은 내가 보고 방향을 잡을 수 있는 데 두시오. | Voy para allá. Pon la lámpara donde pueda guiarme por ella. | 這就來。把燈放在我能看著掌舵的地方。
end

calls u11c download=u

call 1_11_x
x: Sorel, Bureau of Standard Weather. State the purpose of your call. | 표준 날씨국 소렐입니다. 통화 목적을 말씀하십시오. | Sorel, Dirección del Tiempo Reglamentario. Indique el motivo de su llamada. | 標準天氣局，索蕾爾。請說明來電目的。
? To see how you are. | 잘 지내시나 해서요. | Saber cómo está. | 想問問妳好不好。
  x: Within tolerance. Nobody has asked before. | 허용 범위 이내입니다. 그런 걸 물은 사람은 처음입니다. | Dentro de lo tolerable. Nadie me lo había preguntado. | 在容許範圍內。以前從沒人問過。
? No purpose. | 목적 없어요. | Ningún motivo. | 沒有目的。
  x: I shall have to put that under Other. | 그럼 "기타"로 분류해야겠군요. | Tendré que anotarlo en «Otros». | 那我只好歸到「其他」了。
end

calls u12c download=u

call 1_11_x
x: The mast is disconnected. I have seen the wire. And yet it wished me good night. | 송신탑은 연결이 끊겨 있습니다. 전선을 직접 봤습니다. 그런데도 제게 잘 자라고 하더군요. | La antena está desconectada. He visto el cable. Y aun así me ha deseado buenas noches. | 那座電塔沒有接電。我看過電線了。可它還是跟我說晚安。
? Did you answer? | 대답했어요? | ¿Le contestó? | 妳有回答嗎？
  x: I said, noted. Then I said good night. | "확인함"이라고 했습니다. 그다음에 안녕히 주무시라고 했습니다. | Dije: tomo nota. Y luego dije buenas noches. | 我說：已記錄。然後我說了晚安。
? It's only lonely. | 그냥 외로운 거예요. | Lo que pasa es que se siente solo. | 它只是寂寞而已。
  x: That is not a recognised fault. | 그건 인정된 고장 유형이 아닙니다. | Eso no es una avería reconocida. | 這不是公認的故障類型。
end

calls u13c download=u

call 1_11_x
x: A drop of something landed on my sleeve today. | 오늘 소매에 뭔가 한 방울이 떨어졌습니다. | Hoy me ha caído una gota de algo en la manga. | 今天有一滴什麼落在我的袖子上。
? That was rain. | 그게 비예요. | Eso era lluvia. | 那是雨。
  x: It was very small. I had expected more paperwork. | 아주 작았습니다. 서류가 더 많이 필요할 줄 알았는데요. | Era muy pequeña. Esperaba más papeleo. | 非常小。我本以為會有更多文書手續。
? Did you mind? | 기분 나빴어요? | ¿Le molestó? | 妳介意嗎？
  x: I have kept the sleeve. | 그 소매는 간직해 두었습니다. | He guardado la manga. | 那隻袖子我留下來了。
end

calls u21c download=u

call 1_11_x
x: I have the order to take down the mast. It lacks only my signature. | 송신탑 철거 명령서를 받았습니다. 제 서명만 남았습니다. | Tengo la orden de desmontar la antena. Solo falta mi firma. | 我拿到了拆除電塔的命令。只差我的簽名。
? Have you a pen? | 펜 있어요? | ¿Tiene bolígrafo? | 妳有筆嗎？
  x: Four. They have all, unaccountably, run dry. | 네 자루 있습니다. 하나같이, 설명할 수 없게도, 잉크가 말라 버렸습니다. | Cuatro. Todos, inexplicablemente, se han quedado sin tinta. | 四支。不知為何，全都沒水了。
? Please don't. | 제발 하지 마세요. | Por favor, no lo haga. | 拜託不要。
  x: Your objection is recorded. I have underlined it. | 이의 제기는 기록되었습니다. 밑줄도 그었습니다. | Su objeción consta en acta. La he subrayado. | 您的異議已記錄在案。我還畫了底線。
end

calls u22c download=u

call 1_11_x
x: I have traced every boat that it reads out. They all came home. | 그 목소리가 읽는 배를 하나하나 추적해 봤습니다. 모두 돌아왔더군요. | He rastreado cada barco que nombra. Todos volvieron a casa. | 它唸出的每一艘船我都查過了。全都平安回港了。
? Then somebody should tell it. | 그럼 누가 말해 줘야겠네요. | Entonces alguien debería decírselo. | 那應該有人告訴它。
  x: Yes. I have been rehearsing. | 네. 연습하고 있습니다. | Sí. Lo estoy ensayando. | 是。我一直在練習。
? All of them? | 전부 다요? | ¿Todos? | 全部都是？
  x: All. It simply never heard them come in. | 전부입니다. 그저 돌아오는 소리를 못 들었을 뿐입니다. | Todos. Sencillamente, nunca los oyó llegar. | 全部。它只是從沒聽見它們回來。
end

calls u23c download=u

call 1_11_x
x: My report is one line long. The Bureau will be appalled. | 제 보고서는 한 줄짜리입니다. 표준 날씨국에서 경악하겠지요. | Mi informe tiene una sola línea. La Dirección se escandalizará. | 我的報告只有一行。局裡會嚇壞的。
? What is the line? | 그 한 줄이 뭔데요? | ¿Qué dice esa línea? | 那一行寫什麼？
  x: Everything here is where it should be. | 이곳의 모든 것은 있어야 할 자리에 있음. | Aquí todo está donde debe estar. | 此處一切都在該在的地方。
? Will you be in trouble? | 곤란해지는 거 아니에요? | ¿Se meterá en un lío? | 妳會惹上麻煩嗎？
  x: Moderate, becoming good. | 보통, 차차 좋아짐. | Moderado, pasando a bueno. | 中等，逐漸轉好。
end

calls u24c download=u

call 1_1_x
x: I have left my umbrella at the hotel. Deliberately. | 우산을 호텔에 두고 왔습니다. 일부러요. | Me he dejado el paraguas en el hotel. A propósito. | 我把傘留在旅館了。故意的。
? It's going to rain. | 비 올 거예요. | Va a llover. | 會下雨喔。
  x: So I am reliably misinformed. | 그렇다고 믿음직하게 잘못 전해 들었습니다. | Eso me informa erróneamente una fuente fiable. | 可靠的錯誤消息是這麼說的。
? How do you feel? | 기분이 어때요? | ¿Cómo se siente? | 妳感覺如何？
  x: Unfurled. | 펼쳐진 기분입니다. | Desplegada. | 舒展開了。
end

calls spfc download=spf

call 1_11_g
g: HELLO THERE, DEAR FRIEND, WHAT AN ABSOLUTELY MARVELLOUS DAY IT IS! | 안녕하신가, 친애하는 벗이여!!! 오늘은 정말이지 눈부시게 멋진 날이로구나!!! | ¡HOLA, ALMA DE DIOS, QUÉ DÍA TAN ABSOLUTAMENTE MARAVILLOSO HACE! | 哈囉，親愛的朋友！！！今天真是無比美妙的一天啊！！！
? Drav? Are you ill? | 드라브? 어디 아파요? | ¿Drav? ¿Estás enfermo? | 德拉夫？你生病了嗎？
  g: april fool. throat hurts | 만우절. 목 아픔 | era broma. me duele la garganta | 愚人節。喉嚨痛
? HELLO, DRAV! | 안녕하세요, 드라브!!! | ¡HOLA, DRAV! | 哈囉，德拉夫！！！
  g: no. once was enough | 아니. 한 번이면 족함 | no. con una vez basta | 不要。一次就夠了
end

calls sa11c download=sa

call 2_9_a
a: I was just thinking that you were about to... | 막 생각하던 참이었어요. 당신이 곧... | Justo estaba pensando que ibas a... | 我剛剛正在想，你應該快要……
? ...ring? | ...전화할 거라고요? | ...¿llamar? | ……打來了？
  a: Yes. It's nice when somebody does mine. | 네. 누가 내 말을 이어 주니까 좋네요. | Sí. Qué bonito que alguien termine las mías. | 對。有人幫我把話說完，真好。
? How is the snowfall? | 눈은 어때요? | ¿Qué tal la nevada? | 那場雪還好嗎？
  a: Asleep in the ice house. It doesn't know it's spring. | 얼음 창고에서 자고 있어요. 봄이 온 줄도 모르고요. | Dormida en la nevera de hielo. No sabe que es primavera. | 在冰窖裡睡覺。它不知道已經春天了。
end

calls sa12c download=sa

call 1_11_a
a: I've made a kite out of last year's calendar. | 작년 달력으로 연을 만들었어요. | He hecho una cometa con el calendario del año pasado. | 我用去年的月曆做了一隻風箏。
? Does it fly? | 날아요? | ¿Vuela? | 飛得起來嗎？
  a: Only on the weekends. | 주말에만요. | Solo los fines de semana. | 只有週末會飛。
? Can I hold the string? | 연줄 잡아 봐도 돼요? | ¿Puedo sujetar el hilo? | 我可以拉線嗎？
  a: You have been, for a while now. | 벌써 한참 전부터 잡고 있었는걸요. | Ya lo sujetas, desde hace un tiempo. | 你已經拉了好一陣子了。
end

calls sa13c download=sa

call 1_11_a
a: It's smaller today. The snow. I measured it with my mitten. | 오늘은 더 작아졌어요. 눈이요. 벙어리장갑으로 재 봤어요. | Hoy es más pequeña. La nieve. La he medido con la manopla. | 它今天變小了。那場雪。我用連指手套量過。
? I'm sorry. | 안타까워요. | Lo siento. | 我很遺憾。
  a: It's only doing what it's for. | 눈은 그저 눈이 할 일을 하는 거예요. | Solo hace aquello para lo que existe. | 它只是在做它該做的事。
? We could find a colder place. | 더 추운 곳을 찾아볼 수도 있어요. | Podríamos buscar un sitio más frío. | 我們可以找個更冷的地方。
  a: We could. I've been not doing that all morning. | 그럴 수도 있죠. 아침 내내 그걸 안 하고 있었어요. | Podríamos. Llevo toda la mañana sin hacerlo. | 是可以。我整個早上都在忍著不去做。
end

calls sa14c download=sa

call 1_4_a
a: There's a snowdrop, just where the drip was. | 물방울이 떨어지던 바로 그 자리에 설강화가 피었어요. | Hay una campanilla de invierno, justo donde caía la gota. | 就在滴水的地方，開了一朵雪花蓮。
? So it stayed, in a way. | 그럼 어떻게 보면 남은 거네요. | Así que se quedó, en cierto modo. | 那它也算是留下來了。
  a: ...in a way. Yes. That's how I'd have finished it. | ...어떻게 보면. 네. 나도 그렇게 끝맺었을 거예요. | ...en cierto modo. Sí. Así lo habría terminado yo. | ……也算是。對。我也會這樣把話說完。
? I'll come and see. | 보러 갈게요. | Iré a verla. | 我去看看。
  a: Walk slowly. It isn't going anywhere. | 천천히 와요. 어디 안 가니까요. | Ven despacio. No se va a ir a ninguna parte. | 慢慢走過來。它哪裡都不會去。
end

# Ringing the withheld number plays this call up to the end of its first choice.
calls u21r download=u

call 1_2_z
? Who is this? | 누구세요? | ¿Quién es? | 請問是哪位？
  u: ...kssh... forgive me. I was only checking that somebody is ashore. | ...치직... 용서하십시오. 뭍에 누가 있는지 확인했을 뿐입니다. | ...kssh... perdone. Solo comprobaba que hubiera alguien en tierra. | ……沙沙……請見諒。我只是確認岸上有沒有人。
? Somebody rang from this number. | 이 번호로 전화가 왔었는데요. | Alguien ha llamado desde este número. | 有人用這個號碼打來過。
  m: The number you have dialled has not been connected for thirty years. It sends its regards. | 지금 거신 번호는 삼십 년째 연결되어 있지 않습니다. 안부를 전해 달랍니다. | El número marcado lleva treinta años sin conexión. Le envía saludos. | 您撥的號碼已經三十年沒有接通。它向您問好。
end
u: ...wind easing. Visibility, improving. Thank you for picking up. | ...바람 잦아들겠습니다. 시정, 좋아지겠습니다. 받아 주셔서 감사합니다. | ...viento amainando. Visibilidad, mejorando. Gracias por contestar. | ……風勢減弱。能見度，逐漸好轉。謝謝您接聽。
