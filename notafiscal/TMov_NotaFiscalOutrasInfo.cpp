/*
 * Maintains the one-to-one extra data of an invoice, whose coded columns are stored compactly but
 * shown and typed as full texts. One table links each indexed column to its list, and it drives
 * the event hookup, the display, the typing and the texts offered for choice. Display and typing
 * are inverses: both try the indexed columns first, then the yes/no column, then the tax situation
 * columns. A change of a PIS or COFINS rate also reaches outside this entity, into the other-tax
 * row held by the same owner.
 */
#include "notafiscal/TMov_NotaFiscalOutrasInfo.h"

#include "ListasComuns.h"
#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDtSet.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Numeric.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "uT_TipoComumException.h"

namespace {

// The lists below are static locals built on first use and never changed, so references and
// pointers to them stay valid.
QStringList Lista(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *p : l)
        r << S(p);
    return r;
}

// Consumption classes of utility bills: the code repeats between the two
// families, so a row is told apart by its whole text.
const QStringList &ClassesConsumo()
{
    // The stored value is the position in this list, not the printed code: "20 - ..." is stored as
    // 8 and "01 - Comercial" as 26. Inserting, removing or reordering rows would change the
    // meaning of values already saved; new rows belong at the end.
    static const QStringList l = Lista({
        "00 - Registro consolidando os documentos de consumo residencial até R$ 50,00",
        "01 - Registro consolidando os documentos de consumo residencial de R$ 50,01 a R$ 100,00",
        "02 - Registro consolidando os documentos de consumo residencial de R$ 100,01 a R$ 200,00",
        "03 - Registro consolidando os documentos de consumo residencial de R$ 200,01 a R$ 300,00",
        "04 - Registro consolidando os documentos de consumo residencial de R$ 300,01 a R$ 400,00",
        "05 - Registro consolidando os documentos de consumo residencial de R$ 400,01 a R$ 500,00",
        "06 - Registro consolidando os documentos de consumo residencial de R$ 500,01 a R$ 1000,00",
        "07 - Registro consolidando os documentos de consumo residencial acima de R$ 1.000,01",
        "20 - Registro consolidando os documentos de consumo comercial/industrial até R$ 50,00",
        "21 - Registro consolidando os documentos de consumo comercial/industrial de R$ 50,01 a R$ 100,00",
        "22 - Registro consolidando os documentos de consumo comercial/industrial de R$ 100,01 a R$ 200,00",
        "23 - Registro consolidando os documentos de consumo comercial/industrial de R$ 200,01 a R$ 300,00",
        "24 - Registro consolidando os documentos de consumo comercial/industrial de R$ 300,01 a R$ 400,00",
        "25 - Registro consolidando os documentos de consumo comercial/industrial de R$ 400,01 a R$ 500,00",
        "26 - Registro consolidando os documentos de consumo comercial/industrial de R$ 500,01 a R$ 1.000,00",
        "27 - Registro por documento fiscal de consumo comercial/industrial acima de R$ 1.000,01",
        "80 - Registro consolidando os documentos de consumo de órgão público",
        "90 - Registro consolidando os documentos de outros tipos de consumo até R$ 50,00",
        "91 - Registro consolidando os documentos de outros tipos de consumo de R$ 50,01 a R$ 100,00",
        "92 - Registro consolidando os documentos de outros tipos de consumo de R$ 100,01 a R$ 200,00",
        "93 - Registro consolidando os documentos de outros tipos de consumo de R$ 200,01 a R$ 300,00",
        "94 - Registro consolidando os documentos de outros tipos de consumo de R$ 300,01 a R$ 400,00",
        "95 - Registro consolidando os documentos de outros tipos de consumo de R$ 400,01 a R$ 500,00",
        "96 - Registro consolidando os documentos de outros tipos de consumo de R$ 500,01 a R$ 1.000,00",
        "97 - Registro consolidando os documentos de outros tipos de consumo acima de R$ 1.000,01",
        "99 - Registro por documento fiscal emitido",
        "01 - Comercial",
        "02 - Consumo Proprio",
        "03 - Iluminacao Publica",
        "04 - Industrial",
        "05 - Poder Publico",
        "06 - Residencial",
        "07 - Rural",
        "08 - Servico Publico",
    });
    return l;
}

const QStringList &Ligacoes()
{
    // The numbering in the text starts at 1 but the position at 0, so "3 - Trifásico" is stored as
    // 2.
    static const QStringList l = Lista({"1 - Monofásico", "2 - Bifásico", "3 - Trifásico"});
    return l;
}

const QStringList &Assinantes()
{
    // Stored one below the printed number: "6 - Outros" is 5.
    static const QStringList l = Lista({"1 - Comercial / Industrial", "2 - Poder Público",
                                        "3 - Residencial / Pessoa Fisica", "4 - Público", "5 - Semi Público",
                                        "6 - Outros"});
    return l;
}

const QStringList &GruposTensao()
{
    // Stored one below the printed number here too: "07 - B1 - Residencial" is 6. Three rows carry
    // B2, so the group name alone does not identify one.
    static const QStringList l = Lista({
        "01 - A1 - Alta Tensão(320 kV ou mais)", "02 - A2 - Alta Tensão(88 kV a 138kV)",
        "03 - A3 - Alta Tensão(69 kV)", "04 - A3a - Alta Tensão(30 kV a 44 kV)",
        "05 - A4 - Alta Tensão(2,3 kV a 25 kV)", "06 - AS - Alta Tensão Subterrâneo", "07 - B1 - Residencial",
        "08 - B1 - Residencial Baixa Renda", "09 - B2 - Rural", "10 - B2 - Cooperativo de Eletrificação Rural",
        "11 - B2 - Serviço Público de Irrigação", "12 - B3 - Demais Classes",
        "13 - B4a - Iluminação Pública - Rede de Distribuição", "14 - B4b - Iluminação Pública - Bulbo de Lâmpada",
    });
    return l;
}

const QStringList &TiposCte()
{
    // Here position and printed code agree, from 0 to 3.
    static const QStringList l = Lista({"0 - CT-e Normal", "1 - CT-e de Complemento de Valores",
                                        "2 - CT-e de Anulação de Valores", "3 - CT-e Substituto"});
    return l;
}

const QStringList &SituacoesDocumento()
{
    // Position and printed code agree here as well: "06 - Documento Fiscal Complementar" is stored
    // as 6.
    static const QStringList l = Lista({
        "00 - Documento regular", "01 - Escrituração extemporânea de documento regular", "02 - Documento cancelado",
        "03 - Escrituração extemporânea de documento cancelado", "04 - NF-e ou CT-e - Denegado",
        "05 - NF-e ou CT-e - Numeração inutilizada", "06 - Documento Fiscal Complementar",
        "07 - Escrituração extemporânea de documento complementar",
        "08 - Documento Fiscal emitido com base em Regime Especial ou Norma Específica",
    });
    return l;
}

const QStringList &NaturezasFrete()
{
    // Codes 0 to 5 equal their positions, but the last row breaks the pattern: "9 - Outras." is
    // stored as 6.
    static const QStringList l = Lista({
        "0 - Operações de vendas, com ônus suportado pelo estabelecimento vendedor",
        "1 - Operações de vendas, com ônus suportado pelo adquirente",
        "2 - Operações de compras (bens para revenda, matériasprima e outros produtos, geradores de crédito)",
        "3 - Operações de compras (bens para revenda, matériasprima e outros produtos, não geradores de crédito)",
        "4 - Transferência de produtos acabados entre estabelecimentos da pessoa jurídica",
        "5 - Transferência de produtos em elaboração entre estabelecimentos da pessoa jurídica",
        "9 - Outras.",
    });
    return l;
}

const QStringList &Participacoes()
{
    // Texts without a printed code: Remetente is stored as 0 and Destinatario as 1.
    static const QStringList l = Lista({"Remetente", "Destinatario"});
    return l;
}

const QStringList &Tomadores()
{
    // Positions run from 0 for Remetente to 4 for Outros.
    static const QStringList l = Lista({"Remetente", "Expedidor", "Recebedor", "Destinatario", "Outros"});
    return l;
}

// The indexed columns and their lists, in stored-index order.
struct TColunaIndexada {
    const char *Campo;
    // A function and not the list itself, so that the table can be set up without building any
    // list beforehand.
    const QStringList &(*Lista)();
};
// A new indexed column needs only a row here to get its display, its typing and its list of
// choices. The column must also exist in the record set, because CreateAfter attaches handlers to
// each name in the table.
const TColunaIndexada kIndexadas[] = {
    {"AQUI_SERV_COD_CONSUMO", ClassesConsumo},
    {"AQUI_SERV_TIPO_LIGACAO", Ligacoes},
    {"AQUI_SERV_TIPO_ASSINANTE", Assinantes},
    {"AQUI_SERV_COD_GRUPO_TENSAO", GruposTensao},
    {"TIPO_CTE", TiposCte},
    {"NAT_BC_CRED_PIS_COFINS", TMov_NotaFiscalOutrasInfo::NaturezasCredito},
    {"COD_SIT", SituacoesDocumento},
    {"IND_NAT_FRT", NaturezasFrete},
    {"CTE_PARTICIPACAO_EMPRESA", Participacoes},
    {"CTE_TIPO_TOMADOR", Tomadores},
};

// Returns null for a column that is not indexed; the text handlers use that to move on to the
// other kinds of column.
const QStringList *ListaDe(const TField *f)
{
    for (const TColunaIndexada &c : kIndexadas)
        if (EhCampo(f, c.Campo))
            return &c.Lista();
    return nullptr;
}

// The tax whose situations a CST column shows.
bool TributoDe(const TField *f, TTributo &pTributo)
{
    // pTributo is written only when the result is true, so callers must test the result before
    // reading it.
    if (EhCampo(f, "CTE_ICMS_CST"))
        pTributo = Trbt_ICMS;
    else if (EhCampo(f, "PIS_CST"))
        pTributo = Trbt_PIS;
    else if (EhCampo(f, "COFINS_CST"))
        pTributo = Trbt_COFINS;
    else
        return false;
    return true;
}

// A null rate or base counts as 0 in the checks and in the tax calculation.
double Valor(TField *f)
{
    return f->IsNull() ? 0 : f->AsFloat();
}

}  // namespace

const QStringList &TMov_NotaFiscalOutrasInfo::NaturezasCredito()
{
    // Also stored by position, one below the printed code: "01 - ..." is 0 and "18 - ..." is 17.
    // Neighbouring literals without a comma between them form a single row, so a comma added there
    // would shift all the rows after it.
    static const QStringList l = Lista({
        "01 - Aquisição de bens para revenda",
        "02 - Aquisição de bens utilizados como insumo",
        "03 - Aquisição de serviços utilizados como insumo",
        "04 - Energia elétrica e térmica, inclusive sob a forma de vapor",
        "05 - Aluguéis de prédios",
        "06 - Aluguéis de máquinas e equipamentos",
        "07 - Armazenagem de mercadoria e frete na operação de venda",
        "08 - Contraprestações de arrendamento mercantil",
        "09 - Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito sobre encargos de "
        "depreciação).",
        "10 - Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito com base no valor de "
        "aquisição).",
        "11 - Amortização e Depreciação de edificações e benfeitorias em imóveis",
        "12 - Devolução de Vendas Sujeitas à Incidência Não-Cumulativa",
        "13 - Outras Operações com Direito a Crédito",
        "14 - Atividade de Transporte de Cargas - Subcontratação",
        "15 - Atividade Imobiliária - Custo Incorrido de Unidade Imobiliária",
        "16 - Atividade Imobiliária - Custo Orçado de unidade não concluída",
        "17 - Atividade de Prestação de Serviços de Limpeza, Conservação e Manutenção - vale-transporte, "
        "vale-refeição ou vale-alimentação, fardamento ou uniforme.",
        "18 - Estoque de abertura de bens",
    });
    return l;
}

// Supplies the choices for a column by name, ignoring case. For indexed columns these are the very
// texts FieldSetText searches for, so a text picked from here is always recognised there.
QStringList TMov_NotaFiscalOutrasInfo::Textos(const QString &pCampo)
{
    for (const TColunaIndexada &c : kIndexadas)
        if (pCampo.compare(S(c.Campo), Qt::CaseInsensitive) == 0)
            return c.Lista();
    if (pCampo.compare(S("TOMADOR"), Qt::CaseInsensitive) == 0)
        return TextosSimNao();
    if (pCampo.compare(S("CTE_ICMS_CST"), Qt::CaseInsensitive) == 0)
        return TPZ_Fiscal::SituacoesTributariasStr(Trbt_ICMS);
    if (pCampo.compare(S("PIS_CST"), Qt::CaseInsensitive) == 0)
        return TPZ_Fiscal::SituacoesTributariasStr(Trbt_PIS);
    if (pCampo.compare(S("COFINS_CST"), Qt::CaseInsensitive) == 0)
        return TPZ_Fiscal::SituacoesTributariasStr(Trbt_COFINS);
    // A column without coded texts gives an empty list, not an error.
    return {};
}

// Guards the new-record, before-post and rate-change handlers, which do nothing in any other
// status. The text handlers do not depend on it.
bool TMov_NotaFiscalOutrasInfo::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// The invoice's ID feeds FK_NOTA_FISCAL, which is also the select's parameter. The municipalities
// are left joined, so a row without origin or destination still loads.
void TMov_NotaFiscalOutrasInfo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_OUTRAS_INFO");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_OUTRAS_INFO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    DefTabela().SQL_Select =
        S("select O.*,\r"
          "  cast(substring(MunOr.MUNICIPIO from 1 for 50) as varchar(50)) LKP_MUNICIPIO_ORIGEM,\r"
          "  MunOr.CODIGO_MUNICIPIO LKP_MUNICIPIO_ORIGEM_CODIGO,\r"
          "  cast(substring(MunDs.MUNICIPIO from 1 for 50) as varchar(50)) LKP_MUNICIPIO_DESTINO,\r"
          "  MunDs.CODIGO_MUNICIPIO LKP_MUNICIPIO_DESTINO_CODIGO\r"
          "from NOTA_FISCAL_OUTRAS_INFO O\r"
          "left join UF_MUNICIPIO_IBGE MunOr on (MunOr.ID = O.FK_MUNICIPIO_ORIGEM)\r"
          "left join UF_MUNICIPIO_IBGE MunDs on (MunDs.ID = O.FK_MUNICIPIO_DESTINO)\r"
          "where O.FK_NOTA_FISCAL = :FK_NOTA_FISCAL");
    // Builds the names for both sides from one suffix: ORIGEM gives FK_MUNICIPIO_ORIGEM,
    // LKP_MUNICIPIO_ORIGEM and LKP_MUNICIPIO_ORIGEM_CODIGO. They have to match the aliases in the
    // select.
    for (const char *lLado : {"ORIGEM", "DESTINO"}) {
        const QString lFk = S("FK_MUNICIPIO_") + S(lLado);
        const QString lNome = S("LKP_MUNICIPIO_") + S(lLado);
        const QString lCodigo = lNome + S("_CODIGO");
        AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("cast(substring(MUNICIPIO from 1 for 50) as varchar(50))"), lFk,
                  lNome, ftString, 50);
        // The counterpart of the lookup that follows: this one goes from key to code, the next
        // from code to key.
        AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("CODIGO_MUNICIPIO"), lFk, lCodigo, ftInteger, 0);
        // Typing the IBGE code sets the municipality.
        AddLookup(S("UF_MUNICIPIO_IBGE"), S("CODIGO_MUNICIPIO"), S("ID"), lCodigo, lFk, ftInteger, 0);
    }
}

// Attaches the handlers once the base class has finished its creation step, since the field
// objects are needed here.
void TMov_NotaFiscalOutrasInfo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    QStringList lCodificados;
    for (const TColunaIndexada &c : kIndexadas)
        lCodificados << S(c.Campo);
    // These four store a letter or a code and not a position, so they are missing from the indexed
    // table, yet they go through the same two text handlers.
    lCodificados << S("TOMADOR") << S("CTE_ICMS_CST") << S("PIS_CST") << S("COFINS_CST");
    for (const QString &c : lCodificados) {
        TField *f = Campo(c);
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
            FieldGetText(Sender, Text, DisplayText);
        };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // They store numbers but show words, hence the left alignment.
    for (const char *c : {"CTE_PARTICIPACAO_EMPRESA", "CTE_TIPO_TOMADOR"})
        Campo(S(c))->SetAlignment(taLeftJustify);
    // Only the rates trigger the calculation; the bases are read at the moment a rate changes.
    for (const char *c : {"PIS_ALIQUOTA", "COFINS_ALIQUOTA"})
        Campo(S(c))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

void TMov_NotaFiscalOutrasInfo::DataSetNewRecord(TDataSet *)
{
    if (!Navegando())
        return;
    // The situations are stored as the code itself, unlike the indexed columns.
    Campo(S("PIS_CST"))->SetAsString(S("74"));
    Campo(S("COFINS_CST"))->SetAsString(S("74"));
    // This is a position, so 12 shows the row whose text begins with 13.
    Campo(S("NAT_BC_CRED_PIS_COFINS"))->SetAsInteger(12);
    Campo(S("TOMADOR"))->SetAsString(S("S"));
}

void TMov_NotaFiscalOutrasInfo::DataSetBeforePost(TDataSet *)
{
    // A row being deleted is not checked, so wrong rates do not prevent its removal.
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // A null rate counts as 0 and passes; 100 is refused.
    ExigirCampo(TPZ_Numeric::Arredondar(Valor(Campo(S("PIS_ALIQUOTA"))), 2, true) < 100, Campo(S("PIS_ALIQUOTA")),
                S("Aliquota de PIS não pode ser maior ou igual a 100%"));
    ExigirCampo(TPZ_Numeric::Arredondar(Valor(Campo(S("COFINS_ALIQUOTA"))), 2, true) < 100, Campo(S("COFINS_ALIQUOTA")),
                S("Aliquota de Cofins não pode ser maior ou igual a 100%"));
}

// Carries a new rate into the tax amount of the other-tax row: a rate of 1.65 on a base of 1000
// gives 1.65 * 0.01 * 1000 = 16.5. A null rate or base writes 0.
void TMov_NotaFiscalOutrasInfo::FieldOnChange(TField *Sender)
{
    if (!Navegando() || !dynamic_cast<TMov_NotaFiscal *>(Owner()))
        return;
    // The other-tax entity is found among the owner's components, and the first one is used;
    // without one there is nothing to update.
    const QList<TMov_NotaFiscalOutroImposto *> lOutros = Owner()->ComponentsOf<TMov_NotaFiscalOutroImposto>();
    if (lOutros.isEmpty())
        return;
    TMov_NotaFiscalOutroImposto *lOutro = lOutros.first();
    const TDataSetState s = lOutro->DtSet()->State();
    // The amount can be written only in edit or insert. An edit already under way is continued,
    // and the row is left open here, without being posted.
    if (s != dsEdit && s != dsInsert) {
        if (lOutro->DtSet()->IsEmpty())
            lOutro->Incluir();
        else
            lOutro->Editar();
    }
    // No rounding here: the other-tax row keeps its column's scale.
    if (EhCampo(Sender, "PIS_ALIQUOTA"))
        lOutro->Campo(S("PIS_PASEP"))->SetAsFloat(Valor(Sender) * 0.01 * Valor(Campo(S("PIS_BASE"))));
    else if (EhCampo(Sender, "COFINS_ALIQUOTA"))
        lOutro->Campo(S("COFINS"))->SetAsFloat(Valor(Sender) * 0.01 * Valor(Campo(S("COFINS_BASE"))));
}

// Turns the stored value into its text. A null value, or one that has no text, shows as blank.
void TMov_NotaFiscalOutrasInfo::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    if (const QStringList *l = ListaDe(Sender)) {
        const int i = Sender->AsInteger();
        // A position outside the list shows blank and does not raise an error.
        if (i >= 0 && i < l->size())
            Text = l->at(i);
        return;
    }
    if (EhCampo(Sender, "TOMADOR")) {
        const QString v = Sender->AsString().trimmed().toUpper();
        // Lower case and padding are tolerated when reading; a value other than S or N shows
        // blank.
        Text = v == S("S") ? S("Sim") : v == S("N") ? S("Não") : QString();
        return;
    }
    TTributo lTributo;
    if (!TributoDe(Sender, lTributo))
        return;
    // The CT-e's ICMS situation is kept with the origin digit in front.
    const QString v = Sender->AsString();
    // For ICMS, mid(1, 2) drops that first digit, so 060 is looked up as 60; PIS and COFINS codes
    // are passed on whole.
    Text = TPZ_Fiscal::SituacaoTributariaStrGet(lTributo, lTributo == Trbt_ICMS ? v.mid(1, 2) : v);
}

// The way back from text to stored value, testing the kinds of column in the same order as
// FieldGetText.
void TMov_NotaFiscalOutrasInfo::FieldSetText(TField *Sender, const QString &Text)
{
    // Blank text stores null, which differs from position 0, the first row of a list.
    if (Text.trimmed().isEmpty()) {
        Sender->Clear();
        return;
    }
    // A text in none of the column's rows leaves the stored value as it was.
    if (const QStringList *l = ListaDe(Sender)) {
        // The whole text must match, including case and accents: "2 - Bifásico" stores 1, while
        // "2" alone finds nothing.
        const int i = int(l->indexOf(Text));
        if (i >= 0)
            Sender->SetAsInteger(i);
        return;
    }
    // Only the exact words Sim and Não are accepted; another text keeps the stored value.
    if (EhCampo(Sender, "TOMADOR")) {
        if (Text == S("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == S("Não"))
            Sender->SetAsString(S("N"));
        return;
    }
    TTributo lTributo;
    if (!TributoDe(Sender, lTributo))
        return;
    // The code is the first two characters of the text. ICMS gets a 0 in front as the origin
    // digit, so a text starting with 60 is stored as 060, which FieldGetText cuts back to 60.
    Sender->SetAsString(lTributo == Trbt_ICMS ? S("0") + Text.left(2) : Text.left(2));
}
