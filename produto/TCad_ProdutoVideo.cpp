/*
 * Keeps only the video id in LINK and converts at the edges: FieldSetText cuts the id out of a
 * typed address, and FieldGetText builds a short address from it for display. Table, owner key and
 * host come from virtual methods, so the same code serves the videos of a product and those of a
 * grade.
 */
#include "produto/TCad_ProdutoVideo.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"

namespace {

const QString kLinkIncompativel = S("Link Incompatível! Por favor verifique.");

}  // namespace

// Both hosts are shared by all instances and read each time an address is built, so a change
// applies from the next GetVideoURL call.
QString TCad_ProdutoVideo::HostVideoProduto = S("videos.zelnar.com.br");
QString TCad_ProdutoVideo::HostVideoGrade = S("videosgrade.zelnar.com.br");

void TCad_ProdutoVideo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID"), ChaveDono()});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = ChaveDono();
    DefTabela().TableName = Tabela();
    DefTabela().Generator = S("GEN_") + Tabela();
    DefTabela().GeneratorField = S("ID");
    // Both arguments go in with one arg call, which fills each %1 alike: for a product the text
    // ends in "from PRODUTO_VIDEO WHERE FK_PRODUTO = :FK_PRODUTO".
    DefTabela().SQL_Select =
        S("select ID, %1, DESCRICAO, LINK from %2 WHERE %1 = :%1").arg(ChaveDono(), Tabela());
}

void TCad_ProdutoVideo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    TField *lLink = Campo(S("LINK"));
    lLink->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
    lLink->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
}

QString TCad_ProdutoVideo::GetVideoID(const QString &pVideoURL)
{
    // The lower-case copy serves only to recognise the host; the id is cut from the original text,
    // because its letter case matters.
    const QString lMinusculo = pVideoURL.toLower();
    qsizetype i = -1;
    qsizetype lTamanho = 0;
    if (lMinusculo.contains(S("youtube.com"))) {
        // For "watch?v=AbC12" the id starts one character after the first "=", giving "AbC12".
        i = pVideoURL.indexOf(QLatin1Char('='));
        lTamanho = 1;
    } else if (lMinusculo.contains(S("youtu.be"))) {
        // As typed: the short link's path is case-sensitive.
        i = pVideoURL.indexOf(S("be/"));
        lTamanho = 3;
    }
    // The index is still -1 when neither host was found, or when the host is there but its "=" or
    // "be/" is not.
    if (i < 0)
        throw TExceptionValidacao(kLinkIncompativel);
    return pVideoURL.mid(i + lTamanho);
}

QString TCad_ProdutoVideo::GetVideoURL(const QString &pVideoID) const
{
    return S("https://%1/utilitarios/video_youtube/video.php?videoid=%2").arg(Host(), pVideoID);
}

void TCad_ProdutoVideo::FieldGetText(TField *Sender, QString &Text, bool)
{
    const QString lId = Sender->IsNull() ? QString() : Sender->AsString();
    // A blank id shows as nothing, not as a bare address prefix.
    Text = lId.trimmed().isEmpty() ? QString() : S("http://youtu.be/") + lId;
}

void TCad_ProdutoVideo::FieldSetText(TField *Sender, const QString &Text)
{
    // Blank text leaves the stored id as it was.
    if (Text.trimmed().isEmpty())
        return;
    Sender->SetAsString(GetVideoID(Text));
}

void TCad_ProdutoVideo::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("DESCRICAO"))->SetAsString(QString());
    d->FieldByName(S("LINK"))->SetAsString(QString());
}

void TCad_ProdutoVideo::DataSetBeforePost(TDataSet *d)
{
    // The checks apply to rows being saved in normal use; rows handled in another dataset status,
    // or being deleted, pass unchecked.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    for (auto [lCampo, lMensagem] : {std::pair{"DESCRICAO", "É necessário preencher a descrição"},
                                     std::pair{"LINK", "É necessário preencher o link!"}}) {
        TField *f = d->FieldByName(S(lCampo));
        ExigirCampo(!(f->IsNull() || f->AsString().trimmed().isEmpty()), f, S(lMensagem));
    }
}
