/*
 * Maintains the order situations kept in PEDIDO_SITUACAO and builds their search. The register
 * class describes its table before creation and hooks the dataset events after it, so new records
 * get defaults and posts are checked. The rules for default situations and the in-use test are
 * separate calls that those events do not make. The search class turns its filter fields into SQL
 * and, once the dataset is open, shows stored numbers as texts from the lists defined here. Two
 * helpers convert colours between a number and #RRGGBB.
 */
#include "pedido/TCad_PedidoSituacao.h"

#include <QRegularExpression>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "ListasComuns.h"

const QStringList &TextosStatusPedidoSituacao()
{
    static const QStringList l = {QStringLiteral("Digitação"), QStringLiteral("Aberto"), QStringLiteral("Baixado"),
                                  QStringLiteral("Cancelado"), QStringLiteral("Faturado"), QStringLiteral("Todos"),
                                  QStringLiteral("Processo de Venda")};
    return l;
}

// The position is the stored TIPO_PEDIDO, from 0 "Venda" to 29 "Comodato - Devolução"; a new type
// can only go at the end.
const QStringList &TextosTipoPedidoSituacao()
{
    // Built once, on the first call. Being static, the list can be referred to by the field
    // handlers after this function returns.
    static const QStringList l = [] {
        QStringList r;
        for (const char *t : {"Venda", "Compra", "Devolução de Venda", "Devolução de Compra", "Movimentação Interna",
                              "Aquisição de Serviço", "Complementar", "Ajuste de Estoque", "Orçamento de Venda",
                              "Consumo", "Transferência", "Remessa", "Importação", "Ativo", "Amostra",
                              "Complementar de Importação", "Representação", "Ajuste Fiscal", "Crédito de ICMS",
                              "Bonificação", "Prestação de Serviço", "Mercadoria não Entregue ao Destinatário",
                              "Retorno de Remessa", "Consignação", "Consignação Devolução Real",
                              "Consignação Devolução Simbólica", "Encomenda", "Ajuste", "Comodato",
                              "Comodato - Devolução"})
            r << QString::fromUtf8(t);
        return r;
    }();
    return l;
}

// Red is in the lowest byte and blue in the highest, the reverse of the text order: 255 gives
// "#FF0000" and 16711680 gives "#0000FF". Negative or larger than 24-bit numbers give an empty
// text.
QString TextoDaCor(qint32 pCor)
{
    if (pCor < 0 || pCor > 0xFFFFFF)
        return QString();
    return QStringLiteral("#%1%2%3")
        .arg(pCor & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((pCor >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((pCor >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Inverse of TextoDaCor: "#FF8000" becomes 255 + 128 * 256 + 0 = 33023. Surrounding blanks are
// ignored, but the # and all six digits are required.
qint32 CorDoTexto(const QString &pTexto)
{
    static const QRegularExpression kCor(QStringLiteral("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})$"));
    const QRegularExpressionMatch m = kCor.match(pTexto.trimmed());
    // -1 cannot be a colour, so it tells unreadable or empty text apart from black, which is 0.
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt(nullptr, 16) | (m.captured(2).toInt(nullptr, 16) << 8)
           | (m.captured(3).toInt(nullptr, 16) << 16);
}

void TCad_PedidoSituacao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("PEDIDO_SITUACAO");
    DefTabela().Generator = QStringLiteral("GEN_PEDIDO_SITUACAO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    // The :ID parameter corresponds to the primary key declared above, so the two have to change
    // together.
    DefTabela().SQL_Select = QStringLiteral("select * from PEDIDO_SITUACAO\rwhere ID = :ID");
}

void TCad_PedidoSituacao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Both handlers capture this object, so it must outlive the dataset's use of them.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_PedidoSituacao::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(QStringLiteral("PADRAO"))->SetAsString(QStringLiteral("N"));
    d->FieldByName(QStringLiteral("STATUS_PEDIDO"))->SetAsInteger(5);
    d->FieldByName(QStringLiteral("STATUS"))->SetAsInteger(0);
    d->FieldByName(QStringLiteral("TIPO_PEDIDO"))->SetAsInteger(0);
    d->FieldByName(QStringLiteral("COR"))->Clear();
}

void TCad_PedidoSituacao::DataSetBeforePost(TDataSet *d)
{
    // The checks below apply only with the dataset in DtSetSt_Browsing and the record not being
    // deleted; otherwise the post goes on unchecked.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lCor = d->FieldByName(QStringLiteral("COR"));
    // Null and -1 pass as no colour. The upper limit is inclusive: 16777215 is accepted, 16777216
    // is refused.
    if (!lCor->IsNull() && lCor->AsInteger() != -1 && (lCor->AsInteger() < 0 || lCor->AsInteger() > 0xFFFFFF))
        throw TExceptionValidacao(QStringLiteral("Insira um valor hexadecimal válido!"));
    ExigirCampo(QStringLiteral("DESCRICAO"), QStringLiteral("Informe a Descrição."));
}

// Does nothing unless PADRAO is 'S'. Otherwise it throws at the first broken rule, leaving the
// database query for last.
void TCad_PedidoSituacao::ValidarPadrao()
{
    if (Campo(QStringLiteral("PADRAO"))->AsString() != QLatin1String("S"))
        return;
    const int lStatusPedido = Campo(QStringLiteral("STATUS_PEDIDO"))->AsInteger();
    if (lStatusPedido == 5)
        throw TExceptionValidacao(QStringLiteral("O Status Pedido Todos não pode ser marcado como Padrão!"));
    if (Campo(QStringLiteral("STATUS"))->AsInteger() == 1)
        throw TExceptionValidacao(QStringLiteral("Não é possivel inativar uma situação de pedido que esteja como padrão!"));
    // Looks for another default with the same order type and status. Excluding the record's own ID
    // lets an existing default be saved again without clashing with itself.
    const Variant lOutra = DefTabela().DataBase->GetLookup(
        Variant(Campo(QStringLiteral("TIPO_PEDIDO"))->AsInteger()), QStringLiteral("TIPO_PEDIDO"),
        QStringLiteral("PEDIDO_SITUACAO"), QStringLiteral("ID"),
        QStringLiteral("PADRAO = 'S' and STATUS_PEDIDO = %1 and ID <> %2")
            .arg(lStatusPedido)
            .arg(Campo(QStringLiteral("ID"))->AsInteger()),
        nullptr, false);
    if (!Vazio(lOutra))
        throw TExceptionValidacao(
            QStringLiteral(" Já existe uma situação de pedido padrão cadastrado para este Tipo de Pedido e Status."));
}

// True once a single PEDIDO_STATUS_LOG row refers to the situation; FIRST 1 makes Firebird stop at
// that row.
bool TCad_PedidoSituacao::Utilizada(qint32 pId) const
{
    return !Vazio(DefTabela().DataBase->GetLookup(Variant(pId), QStringLiteral("FK_PEDIDO_SITUACAO"),
                                                  QStringLiteral("PEDIDO_STATUS_LOG"), QStringLiteral("FIRST 1 ID"), {},
                                                  nullptr, false));
}

QString TCns_PedidoSituacao::RetornaSQL()
{
    const QString f = RetornaFiltro();
    // The where is added only with a condition to follow it, since an empty one would be invalid
    // SQL.
    return QStringLiteral("select * from PEDIDO_SITUACAO") + (f.isEmpty() ? QString() : QStringLiteral("\rwhere ") + f)
           + QStringLiteral("\rorder by ID");
}

// The calls add their conditions to f one after another. 0 for FId, 255 for the numeric choices
// and an empty text mean no condition.
QString TCns_PedidoSituacao::RetornaFiltro()
{
    QString f;
    if (FId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("ID"), double(FId), Igual);
    // Both sides are put in capitals, so the search ignores case.
    if (!FDescricao.isEmpty())
        TPZ_DataBase::FiltraStr(f, QStringLiteral("UPPER(DESCRICAO)"), FDescricao.toUpper(), Contem);
    // FPadrao is a choice position, not the stored letter: 0 looks for 'S', any other value but
    // 255 for 'N'.
    if (FPadrao != 255)
        TPZ_DataBase::FiltraStr(f, QStringLiteral("PADRAO"), FPadrao == 0 ? QStringLiteral("S") : QStringLiteral("N"),
                                IgualA);
    if (FStatus != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS"), double(FStatus), Igual);
    if (FStatusPedido != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS_PEDIDO"), double(FStatusPedido), Igual);
    if (FTipoPedido != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_PEDIDO"), double(FTipoPedido), Igual);
    // Fields and comparisons are paired by position: ID must be equal, the description must
    // contain the text.
    if (!FFiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(f, FFiltroPadrao, {QStringLiteral("ID"), QStringLiteral("UPPER(DESCRICAO)")},
                                     {IgualA, Contem});
    return f;
}

// Must restore the same values RetornaFiltro treats as no condition. 0 would not do for the
// choices, because it is a real one, such as type "Venda".
void TCns_PedidoSituacao::LimpaFiltro()
{
    FId = 0;
    FDescricao.clear();
    FPadrao = 255;
    FStatusPedido = 255;
    FTipoPedido = 255;
    FFiltroPadrao.clear();
    FStatus = 255;
}

void TCns_PedidoSituacao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    const auto Textos = [this](const char *pCampo, const QStringList &pTextos) {
        // A column absent from the result is skipped. The handler keeps a reference to the list,
        // not a copy, so the list passed must live as long as the field.
        if (TField *f = DtSet()->FindField(QLatin1String(pCampo)))
            f->OnGetText = [&pTextos](TField *s, QString &t, bool) {
                // Null becomes -1 and, like a number beyond the list, shows as empty text instead
                // of indexing out of range.
                const int i = s->IsNull() ? -1 : s->AsInteger();
                t = i >= 0 && i < pTextos.size() ? pTextos.at(i) : QString();
            };
    };
    // Only the displayed text changes; AsInteger still gives the stored number.
    Textos("STATUS", TextosAtivoInativo());
    Textos("STATUS_PEDIDO", TextosStatusPedidoSituacao());
    Textos("TIPO_PEDIDO", TextosTipoPedidoSituacao());
}
