# An incoming call opens with a choice that the game makes: the first answer when the call is taken as it rings,
# the last when it is returned. Its window is a "return" row of tables/CallWindowTable.tsv.
calls fdr

call 7_11_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: It's me!! Corvin says we have to test the TELEPHONE as well!! | 나야!! 코르빈이 전화도 점검해야 한대!! | ¡¡Soy yo!! ¡¡Corvin dice que también hay que probar el TELÉFONO!! | 是我！！柯爾文說電話也要測試！！
? You rang? | 전화하셨어요? | ¿Me has llamado? | 妳找我？
  j: I did!! It was the telephone test. You failed, but you can resit it now. | 응!! 전화 점검이었어. 넌 불합격인데, 지금 재시험 보면 돼. | ¡¡Sí!! Era la prueba del teléfono. Suspendiste, pero puedes recuperarla ahora. | 對！！是電話測試。你不及格，不過現在可以補考。
end
j: Can you hear me all right? | 내 목소리 잘 들려? | ¿Me oyes bien? | 聽得清楚嗎？
? I could hear you without the phone. | 전화 없이도 들리겠는데요. | Te oiría sin teléfono. | 不用電話都聽得到。
  j: That's what the lifeboat says!! | 구조선 아저씨들도 그러더라!! | ¡¡Eso dicen los del bote salvavidas!! | 救生艇的人也這麼說！！
? Shh. Mizzle is asleep. | 쉿. 미즐이 자요. | Chist. Mizzle duerme. | 噓，濛濛在睡覺。
  j: Oh. This is my whisper. I don't get it out much. | 앗. 이게 내 속삭임이야. 잘 안 꺼내 쓰지만. | Ah. Este es mi susurro. Lo saco poco. | 喔。這是我的悄悄話，平常很少拿出來用。
end
j: I'm glad it picked you, {0}. Good night!! | 그 구름이 {0} 너를 골라서 다행이야. 잘 자!! | Me alegra que te eligiera a ti, {0}. ¡¡Buenas noches!! | {0}，真高興它選了你。晚安！！

calls c11r

call 5_6_j
? Hello, Mirelka. | 안녕하세요, 미렐카. | Hola, Mirelka. | 嗨，米蕾卡。
  j: Oh! You picked up. I had a whole message ready. | 어! 받았네. 남길 메시지를 다 준비해 놨는데. | ¡Oh! Has contestado. Tenía todo un mensaje preparado. | 啊！你接了。我連留言都想好了。
? Sorry I missed your call. | 전화 못 받아서 미안해요. | Perdona, no pude cogerlo. | 抱歉，剛才沒接到。
  j: That's all right. I nearly didn't make it. | 괜찮아. 나도 걸까 말까 했거든. | No pasa nada. Yo casi ni llamo. | 沒關係，我也差點沒打。
end
j: I'm on the sea wall. You can see the other side of the strait tonight. | 지금 방파제야. 오늘 밤엔 해협 건너편이 보여. | Estoy en el rompeolas. Esta noche se ve el otro lado del estrecho. | 我在海堤上。今晚看得到海峽對岸。
j: It looks so [B]close[/B]. It always does, from the ground. | 정말 [B]가까워[/B] 보여. 땅에서 보면 늘 그래. | Parece tan [B]cerca[/B]. Desde el suelo siempre lo parece. | 看起來好[B]近[/B]。從地面上看總是這樣。
? You'll get across one day. | 언젠가는 건너갈 거예요. | Algún día lo cruzarás. | 妳總有一天會飛過去的。
  j: You say it like a timetable. I like that. | 시간표 읽듯이 말하네. 마음에 들어. | Lo dices como un horario. Me gusta. | 你說得像在唸時刻表。我喜歡。
? This side has the buns. | 빵은 이쪽에 있잖아요. | Los bollos están en este lado. | 麵包在這一邊啊。
  j: HA. That's true. That's a very strong argument. | 하하. 맞네. 아주 강력한 논거야. | JA. Es verdad. Es un argumento de peso. | 哈。也對。非常有說服力。
end
j: Don't tell the others I can do quiet. Night, {0}. | 내가 조용할 수도 있다는 건 비밀이야. 잘 자, {0}. | No les digas que sé hablar bajito. Buenas noches, {0}. | 別告訴他們我也會小聲說話。晚安，{0}。

calls c12r

call 1_11_g
? Drav? | 드라브? | ¿Drav? | 德拉夫？
  g: checking the line | 회선 확인 중 | reviso la línea | 檢查線路
? You rang in the night. | 밤에 전화하셨죠. | Llamaste de madrugada. | 你半夜打來過。
  g: was checking the line | 회선 확인이었음 | revisaba la línea | 在檢查線路
end
g: no static. good | 잡음 없네. 좋아 | sin ruido. bien | 沒雜訊。很好
? Were you worried about me? | 제가 걱정됐어요? | ¿Estabas preocupado por mí? | 你在擔心我嗎？
  g: about the line | 회선이 | por la línea | 擔心線路
? shall we just stay on a bit | 그냥 좀 더 들고 있을까요 | seguimos un rato | 要不要先別掛
  g: yes | 응 | sí | 好
end
g: jar ninety-one says hello | 구십일 번이 안부 전함 | el noventa y uno te saluda | 九十一號跟你問好

calls c13r

call 1_12_j
? It's two in the morning. | 새벽 두 시예요. | Son las dos de la mañana. | 現在是半夜兩點。
  j: I know!! I'm stuck in the archive window. Only slightly. | 알아!! 서고 창문에 끼었어. 아주 살짝. | ¡¡Lo sé!! Estoy atascada en la ventana del archivo. Solo un poco. | 我知道！！我卡在檔案室的窗戶上了。一點點而已。
? Did you ring at two in the morning? | 새벽 두 시에 전화했어요? | ¿Llamaste a las dos de la mañana? | 妳半夜兩點打給我？
  j: I was stuck in a window. It's been dealt with. | 창문에 끼어 있었어. 해결됐어. | Estaba atascada en una ventana. Ya está resuelto. | 我那時卡在窗戶上。已經處理好了。
end
j: Somebody tore that page out very neatly. With a ruler. | 누가 그 쪽을 아주 반듯하게 뜯었더라. 자를 대고. | Alguien arrancó esa página con mucho cuidado. Con regla. | 那一頁撕得好整齊。是用尺壓著撕的。
? Whoever did it cared. | 아끼는 마음에서 그랬을 거예요. | A quien lo hizo le importaba. | 那個人一定很在乎。
  j: That's what's bothering me. | 그래서 마음에 걸려. | Eso es lo que me inquieta. | 所以我才放不下。
? Who owns a ruler? | 자를 가진 사람이 누구죠? | ¿Quién tiene regla? | 誰有尺？
  j: Only one of us. And he's named it. | 딱 한 명. 이름까지 붙여 줬지. | Solo uno de nosotros. Y le ha puesto nombre. | 只有一個人。他還幫它取了名字。
end

calls fdc

call 1_2_g
g: cellar. drav speaking | 지하실. 드라브 | sótano. habla drav | 地窖。我是德拉夫
g: nobody rings the cellar | 여긴 아무도 전화 안 하는데 | nadie llama al sótano | 沒人會打來地窖
? I just wanted to say hello. | 그냥 인사하고 싶었어요. | Solo quería saludar. | 我只是想打個招呼。
  g: oh. hello | 아. 안녕 | ah. hola | 喔。你好
? What does fog sound like? | 안개는 무슨 소리가 나요? | ¿Cómo suena la niebla? | 霧是什麼聲音？
  g: listen. that was it | 들어 봐. 방금 그거 | escucha. eso era | 你聽。就是剛才那樣
end
g: ring again sometime | 또 걸어 | llama otro día | 有空再打來

call 1_17_y
y: Greenhouse, hello? Sorry, I've answered with the trowel. There. | 온실입니다, 여보세요? 죄송해요, 모종삽을 귀에 댔네요. 됐어요. | Invernadero, ¿diga? Perdón, he contestado con la pala. Ya está. | 溫室，你好？抱歉，我拿成鏟子了。好了。
y: Is the cloud all right? Are you? | 구름은 괜찮아요? 당신은요? | ¿Está bien la nube? ¿Y tú? | 雲還好嗎？你呢？
? We rang to hear your voice. | 목소리 듣고 싶어서 걸었어요. | Llamamos para oír tu voz. | 我們想聽聽你的聲音。
  y: Oh. Well, this is it. I'm sorry it isn't bigger. | 아. 이게 제 목소리예요. 더 근사하지 못해서 죄송해요. | Oh. Pues es esta. Siento que no sea más grande. | 啊。就是這個聲音。抱歉不怎麼樣。
? It's sulking in the bath. | 욕조에서 토라져 있어요. | Está enfurruñada en la bañera. | 它在浴缸裡鬧彆扭。
  y: Tell it that it's a very tall cloud. That usually works. | 키가 아주 큰 구름이라고 해 주세요. 보통은 통해요. | Dile que es una nube muy alta. Suele funcionar. | 跟它說它是一朵很高的雲，通常有效。
end
y: Thank you for ringing. The leeks will be so impressed. | 전화 고마워요. 대파들이 감탄할 거예요. | Gracias por llamar. Los puerros se quedarán impresionados. | 謝謝你打來。韭蔥們一定會很佩服。
