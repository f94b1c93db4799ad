/*
 * Holds the creator and comment text of each contest stage, in the order of kContestStages, and
 * answers line queries on it. A page's lines end at its first nullptr, so a page's count comes
 * from walking until one is found. A stage whose page 1 starts with nullptr has one page, and
 * every page-1 query for it falls back to page 0. ContestCommentLine checks its bounds through
 * ContestCommentLineCount, so an out-of-range stage, page or line gives nullptr or 0.
 */
#include "scenes/contest_texts.h"

namespace {
// Every stage of the third group is by one creator, every stage of the fourth
// by another.
constexpr const char* kSeriesCreator = "ミナト工房";
constexpr const char* kSpecialCreator = "Harrowfen";
}  // namespace

// Aggregate initialisation leaves every unlisted line nullptr, and that nullptr is what ends a
// page's count. An empty {} for page 1 marks a one-page stage.
const ContestInfo kContestInfo[kContestStageCount] = {
    // group 1
    {"ことり",
     {{"はじめてのコンテストステージへようこそ。", "まずは鍵を全部あつめて扉を目指しましょう。",
       "コインは全部とるとクリアマークがつきます。", "あわてずに足場をよく見てください。",
       "スペシャルのボタンで次のページへどうぞ。"},
      {"ここからは少しだけヒントです。", "上の段の鍵は最後にとると楽になります。",
       "時間には余裕があるので落ち着いて。", "敵は止まってから動きを見ましょう。",
       "クリアできたら次のステージへどうぞ！"}}},
    {"たまねぎ",
     {{"力持ちが主役のステージです。", "ブロックは壊して進むのが近道。", "天井にも気をつけてね。"},
      {}}},
    {"ゆきんこ",
     {{"すばやい連射で道を切りひらこう。", "敵を止めている間に駆けぬけるのがコツ。",
       "最後の鍵はちょっと意地悪です。"},
      {}}},
    {"ふくろう",
     {{"鍵がどこにあるか、まずは探検です。", "見えない場所にも足場があるかも。",
       "全部見つけられるかな？"},
      {}}},
    {"こおりや",
     {{"すべる床の上での勝負です。", "止まりたい場所の少し手前で手をはなそう。",
       "落ちても泣かない！"},
      {}}},
    // group 2
    {"つみき屋", {{"ブロックを組みあげたお城を上までのぼろう。"}, {}}},
    {"ゆらり", {{"動く足場に乗りついで進むステージです。"}, {}}},
    {"とげとげ", {{"トゲの間をすりぬける度胸試し。"}, {}}},
    {"くもまくら",
     {{"雲の上をのんびり散歩するステージです。", "のんびりしすぎると時間切れになります。",
       "空の高さを楽しんでください。"},
      {}}},
    {"めいろ係", {{"ブロックの迷路です。", "壊す順番を考えてみよう。"}, {}}},
    // group 3
    {kSeriesCreator,
     {{"連作ステージの一作目です。", "星の階段を一段ずつのぼっていこう。", "まずは肩ならしから。"},
      {"連作は全部で十三ステージあります。"}}},
    {kSeriesCreator,
     {{"月明かりの庭でコインあつめ。", "暗いところにもコインがあります。",
       "足元に気をつけてね。"},
      {}}},
    {kSeriesCreator,
     {{"くずれる橋は立ち止まると落ちます。", "とにかく前へ、前へ。", "戻るときは別の道を。"},
      {"橋のくずれる音が聞こえたら", "もう次の足場へ跳んでいよう。"}}},
    {kSeriesCreator,
     {{"扉がふたつ、でも本物はひとつ。", "鍵の数をよく数えましょう。", "寄り道も大切です。"},
      {"答えはいつも", "遠いほうの扉です。"}}},
    {kSeriesCreator,
     {{"風の吹く丘を越えていくステージ。", "トランポリンで高くとぼう。", "着地の場所をねらって。"},
      {"丘の上には", "ごほうびのコインがあります。"}}},
    {kSeriesCreator,
     {{"地下の水路をたどっていこう。", "ベルトの流れに逆らわないのがコツ。",
       "出口はずっと下です。"},
      {"水路の奥には", "大きな部屋がひとつ。"}}},
    {kSeriesCreator,
     {{"ランプの明かりだけがたよりの森。", "暗闇でも敵は待っています。", "明かりを見失わないで。"},
      {"ランプの下では", "ひと休みできます。"}}},
    {kSeriesCreator, {{"とにかく跳んで跳んで跳びまくろう。", "ジャンプ好きにささげます。"}, {}}},
    {kSeriesCreator,
     {{"魔法使いの塔のてっぺんを目指します。", "魔法の弾はよけて進もう。"},
      {"塔の主は最上階です。"}}},
    {kSeriesCreator,
     {{"騎士たちの守る広間です。", "正面からぶつからないように。", "すきを見て通りぬけよう。"},
      {"騎士は背中を向けたときが", "チャンスです。"}}},
    {kSeriesCreator,
     {{"凍った洞窟をすべりおりる。", "止まれない床と止まる床を見分けよう。",
       "寒さに負けないで。"},
      {"洞窟の出口は", "意外なところにあります。"}}},
    {kSeriesCreator,
     {{"鍵がたくさんのパズルステージ。", "とる順番で道が変わります。", "じっくり考えてから動こう。"},
      {"迷ったらやり直しも手です。"}}},
    {kSeriesCreator,
     {{"連作の最後をかざる時計じかけの塔。", "点滅するブロックのリズムをつかもう。",
       "ここまで遊んでくれてありがとう。"},
      {"すべての連作をクリアしたら", "次のグループにも挑戦してね。"}}},
    // group 4
    {kSpecialCreator, {{"封印を使いこなす試練です。", "爆破のタイミングが命。"}, {}}},
    {kSpecialCreator, {{"一面の雪原を連射で切りひらけ。"}, {}}},
    {kSpecialCreator, {{"夜の闇を力ずくで進もう。"}, {}}},
    {kSpecialCreator, {{"同じ景色の森で迷わないように。"}, {}}},
    {kSpecialCreator, {{"だれで遊ぶかはステージしだい。"}, {}}},
    {kSpecialCreator, {{"すばやい射撃で的をねらえ。"}, {}}},
    {kSpecialCreator, {{"封印の工房をくぐりぬけよう。"}, {}}},
    {kSpecialCreator, {{"城の奥まで投げナイフで進め。"}, {}}},
    {kSpecialCreator, {{"長い旅の終わりのステージです。", "最後まであきらめずに。"}, {}}},
};

int ContestCommentLineCount(int k, int page) {
  if (k < 0 || k >= kContestStageCount || page < 0 || page > 1) return 0;
  // Example: the second stage of group 1 has an empty page 1, so asking for its page 1 counts page
  // 0 and gives 3.
  if (page == 1 && !ContestHasTwoPages(k)) page = 0;
  int n = 0;
  while (n < kContestCommentLines && kContestInfo[k].pages[page][n] != nullptr) ++n;
  return n;
}

bool ContestHasTwoPages(int k) {
  // Only the first line of page 1 decides whether a stage has two pages.
  return k >= 0 && k < kContestStageCount && kContestInfo[k].pages[1][0] != nullptr;
}

const char* ContestCommentLine(int k, int page, int line) {
  // Checking through the count also rejects a bad k or page before the array is indexed.
  if (line < 0 || line >= ContestCommentLineCount(k, page)) return nullptr;
  // This repeats the count's fallback, so the line is read from the same page that was counted.
  if (page == 1 && !ContestHasTwoPages(k)) page = 0;
  return kContestInfo[k].pages[page][line];
}
