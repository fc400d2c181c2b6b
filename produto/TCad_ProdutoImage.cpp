/*
 * Loads a picture file into the current row in three sizes and keeps a bitmap copy of FOTO for
 * display. CarregaImagem with a path alone checks the file, converts it and stores each copy
 * through the two-argument form, which also stamps DATA_HORA. A change of FOTO runs FotoOnChange,
 * which checks the bytes and rebuilds FOTO_BITMAP. The grade's class reuses all this over its own
 * table, with a stricter width rule and a UUID check at each post.
 */
#include "produto/TCad_ProdutoImage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "TCampoBlob.h"
#include "TPZ_Imagem.h"
#include "TPZ_Sistema.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kPassos = 4;

}  // namespace

void TCad_ProdutoImage::CreateBefore()
{
    FValidar = true;
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO")});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().TableName = S("PRODUTO_IMAGEM");
    DefTabela().Generator = S("GEN_PRODUTO_IMAGEM");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = S("select * from PRODUTO_IMAGEM where FK_PRODUTO = :FK_PRODUTO");
}

void TCad_ProdutoImage::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // FOTO_BITMAP does not come from the table, so it is defined before the fields are created;
    // otherwise FotoOnChange would have no field to write to. The Find keeps it from being defined
    // twice.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        if (!d->FieldDefs().Find(S("FOTO_BITMAP")))
            d->FieldDefs().Add(S("FOTO_BITMAP"), ftBlob, 0, false);
    };
}

void TCad_ProdutoImage::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    Campo(S("FOTO"))->OnChange = [this](TField *f) { FotoOnChange(f); };
}

void TCad_ProdutoImage::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("PRINCIPAL"))->SetAsString(S("N"));
    d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}

void TCad_ProdutoImage::FotoOnChange(TField *Sender)
{
    // SetValidar(false) switches off both the check of the bytes and the refresh of the bitmap
    // copy.
    if (!FValidar || Sender->IsNull())
        return;
    const QByteArray lDados = Sender->AsBytes();
    TGraphicClass lClasse = gcNenhum;
    // Only the kind of picture is recognised here, so bytes of a known kind can still fail to
    // decode below without the row being refused.
    if (!TPZ_Imagem::FindGraphicClass(lDados.constData(), lDados.size(), lClasse) || lClasse == gcNenhum)
        throw TExceptionValidacao(S("Imagem Inválida!"));
    TField *lBitmap = Campo(S("FOTO_BITMAP"));
    QImage lImagem;
    if (!lImagem.loadFromData(lDados)) {
        // A picture the decoder cannot read (a broken JPEG) simply has no copy to show.
        lBitmap->Clear();
        return;
    }
    QImage lCopia;
    TPZ_Imagem::ConvertToBitmap(lImagem, lCopia);
    QByteArray lBmp;
    QBuffer lBuffer(&lBmp);
    lBuffer.open(QIODevice::WriteOnly);
    lCopia.save(&lBuffer, "BMP");
    lBitmap->SetAsBytes(lBmp);
}

void TCad_ProdutoImage::Progresso(const QString &pTexto, int pPosicao)
{
    if (FProgresso)
        FProgresso(pTexto, pPosicao, kPassos);
}

void TCad_ProdutoImage::CarregaImagem(const QString &pPath, const QString &pField)
{
    TCampoBlob lCampo(Campo(pField));
    TPZ_Imagem::ImageSaveToDB(pPath, lCampo);
    // Runs for each stored size, so DATA_HORA ends up as the moment the last copy was stored.
    Campo(S("DATA_HORA"))->SetAsDateTime(Now());
}

void TCad_ProdutoImage::CarregaImagem(const QString &pPath)
{
    // The object's own OnProgresso wins; failing that, the shared factory is called once to make a
    // report for this picture; with neither, the report stays empty and Progresso does nothing.
    FProgresso = OnProgresso ? OnProgresso : JanelaProgresso() ? JanelaProgresso()() : TProgresso();
    // The destructor runs on a normal return and on a throw alike, so the report is always told to
    // end (empty text, position -1) and is not kept for the next picture.
    struct TFimProgresso {
        TCad_ProdutoImage *e;
        ~TFimProgresso()
        {
            if (e->FProgresso)
                e->FProgresso(QString(), -1, kPassos);
            e->FProgresso = nullptr;
        }
    } lFim{this};
    const auto Falha = [](const QString &pMensagem) { throw TExceptionValidacao(pMensagem); };
    try {
        Progresso(S("Carregando imagem..."), 0);
        const QString lExtensao = QFileInfo(pPath).suffix().toUpper();
        // The kind is judged by the file's extension. A PNG 500 wide is refused for products and
        // grades; a JPG 500 wide is refused only where LarguraMinimaEmTodoFormato is true; 600 is
        // accepted.
        if (lExtensao != S("PNG")) {
            QImageReader lLeitor(pPath);
            if (!lLeitor.canRead())
                Falha(S("Não foi possível carregar a imagem!\rerro extendido:\r%1").arg(lLeitor.errorString()));
            // When the reader cannot tell the size, Qt gives a width of -1, which also counts as
            // too narrow.
            if (LarguraMinimaEmTodoFormato() && lLeitor.size().width() < kLarguraPadrao)
                Falha(S("Não foi possível carregar a imagem!\rerro extendido:\r"
                        "São permitidas apenas imagens com largura a partir de %1!")
                          .arg(kLarguraPadrao));
        } else {
            // An unreadable PNG gives a null image of width 0, so it is refused with the width
            // message.
            const QImage lPng(pPath, "PNG");
            if (lPng.width() < kLarguraPadrao)
                Falha(S("São permitidas apenas imagens com largura a partir de %1!").arg(kLarguraPadrao));
        }
        Progresso(S("Redimensionando imagem..."), 1);
        // The standard copy is made before any field is written, so a failed conversion at this
        // point leaves the row as it was.
        const QString lPadrao = pPath.isEmpty() ? QString() : TPZ_Imagem::ImageenConvert(pPath, kLarguraPadrao, true);
        if (lPadrao.isEmpty())
            Falha(S("Não foi possível converter a imagem!"));
        // The converted copies are temporary files: gone once stored, never the source itself.
        const auto Guardar = [&](const QString &pCopia, const char *pCampo) {
            // Absolute paths are compared, so a conversion that hands back the source file is
            // recognised even when pPath is relative.
            CarregaImagem(pCopia, S(pCampo));
            if (!pCopia.isEmpty() && QFileInfo(pCopia).absoluteFilePath() != QFileInfo(pPath).absoluteFilePath())
                QFile::remove(pCopia);
        };
        Progresso(S("Salvando imagem padrão..."), 2);
        // All three extension fields take the source file's suffix, in capitals and without the
        // dot: "foto.jpeg" gives "JPEG".
        Campo(S("FOTO_EXTENSAO"))->SetAsString(lExtensao);
        Guardar(lPadrao, "FOTO");
        Progresso(S("Gerando imagem de baixa resolução..."), 3);
        Campo(S("FOTO_LOW_EXTENSAO"))->SetAsString(lExtensao);
        Guardar(TPZ_Imagem::ImageenConvert(pPath, kLarguraBaixa, true), "FOTO_LOW");
        Progresso(S("Gerando imagem de alta resolução..."), 4);
        Campo(S("FOTO_HIGH_EXTENSAO"))->SetAsString(lExtensao);
        Guardar(TPZ_Imagem::ImageenConvert(pPath, kLarguraAlta, false), "FOTO_HIGH");
    } catch (const TExceptionValidacao &) {
        // Validation messages pass on unchanged; the handlers below turn the other exceptions into
        // the same type, so a caller has one type to catch and still gets the original text.
        throw;
    } catch (const Exception &E) {
        throw TExceptionValidacao(E.Message());
    } catch (const std::exception &E) {
        throw TExceptionValidacao(QString::fromUtf8(E.what()));
    }
}

// The base call sets the master key, the generator field and FValidar, which stay in force; what
// follows replaces only what differs for a grade.
void TCad_ProdutoGradeImagem::CreateBefore()
{
    TCad_ProdutoImage::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO_GRADE")});
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    DefTabela().TableName = S("PRODUTO_GRADE_IMAGEM");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_IMAGEM");
    DefTabela().SQL_Select = S("select * from PRODUTO_GRADE_IMAGEM where FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE");
}

void TCad_ProdutoGradeImagem::CreateAfter()
{
    TCad_ProdutoImage::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // The editor's bulk work leaves the display copy alone.
    Campo(S("FOTO"))->OnChange = [this](TField *f) {
        if (DtSet()->Status() != DtSetSt_Handling)
            FotoOnChange(f);
    };
}

void TCad_ProdutoGradeImagem::DataSetBeforePost(TDataSet *d)
{
    // There is no status test here, so rows posted during bulk work get their UUID too.
    if (d->FieldByName(S("UUID"))->IsNull())
        d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}
