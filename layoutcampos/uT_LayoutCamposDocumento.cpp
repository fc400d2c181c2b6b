/*
 * Keeps each screen's field layout as JSON text in a SYS_MANIPULA_CAMPOS row found by
 * IDENTIFICADOR_FORM. A set of known identifiers per connection stands in front of the table, so
 * opening a screen without a layout needs no query of its own. Ler passes from that set to an
 * uncached lookup and then to Analisar; Gravar and Excluir run their SQL first and touch the set
 * last, so a statement that throws leaves the set as it was. The remaining functions search and
 * read the parsed array.
 */
#include "layoutcampos/uT_LayoutCamposDocumento.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include "TAbsDataBase.h"
#include "uT_TipoComumException.h"

namespace {

// The identifiers read from each connection, forgotten when it closes (a
// log-off into another database reads them again).
class TIdentificadores : public TAbsDataBaseAnexo {
public:
    // The reference points into FListas, so use it at once and do not keep it across a connect, a
    // disconnect or another insertion.
    QSet<QString> &Da(TAbsDataBase *pBase)
    {
        auto i = FListas.find(pBase);
        if (i != FListas.end())
            return *i;
        QSet<QString> lLista;
        // The filter compares 1 with 1, so one query joins the identifiers of the whole table:
        // "fA|fB" becomes two entries. An identifier must therefore not contain '|'.
        const Variant v = pBase->GetLookup(1, QStringLiteral("1"), QStringLiteral("SYS_MANIPULA_CAMPOS"),
                                           QStringLiteral("list(IDENTIFICADOR_FORM,'|')"));
        if (!VarIsNull(v) && !VarIsEmpty(v))
            for (const QString &s : VarToStr(v).split(QLatin1Char('|'), Qt::SkipEmptyParts))
                lLista.insert(s);
        // FListas is keyed by raw pointer; without the notifications an old list could be served
        // to a new connection at the same address.
        pBase->AdicionarAnexo(this);
        return *FListas.insert(pBase, lLista);
    }
    void AoConectar(TAbsDataBase *pBase) override { FListas.remove(pBase); }
    void AoDesconectar(TAbsDataBase *pBase) override { FListas.remove(pBase); }

private:
    QHash<TAbsDataBase *, QSet<QString>> FListas;
};

QSet<QString> &Identificadores(TAbsDataBase *pBase)
{
    static TIdentificadores lIds;
    return lIds.Da(pBase);
}

std::string Utf8(const QString &s)
{
    return s.toStdString();
}

}  // namespace

bool TLayoutCamposDocumento::Armazenado(TAbsDataBase *pBase, const QString &pIdentificador)
{
    return pBase && Identificadores(pBase).contains(pIdentificador);
}

TLayoutJson TLayoutCamposDocumento::Analisar(const QString &pTexto)
{
    TLayoutJson lDoc;
    try {
        lDoc = TLayoutJson::parse(Utf8(pTexto));
    } catch (const nlohmann::json::exception &E) {
        throw TExceptionValidacao(QStringLiteral("O layout de campos gravado para esta tela não pôde ser lido: %1")
                                      .arg(QString::fromUtf8(E.what())));
    }
    // Valid JSON that is not an array, such as {"a":1}, counts as no layout instead of raising an
    // error.
    if (!lDoc.is_array() || lDoc.empty())
        return TLayoutJson::array();
    return lDoc;
}

QString TLayoutCamposDocumento::Texto(const TLayoutJson &pDocumento)
{
    return QString::fromStdString(pDocumento.dump(2));
}

TLayoutJson TLayoutCamposDocumento::Ler(TAbsDataBase *pBase, const QString &pIdentificador)
{
    if (!Armazenado(pBase, pIdentificador))
        return TLayoutJson::array();
    // Not from the lookup cache: a layout saved in this run must reach the next screen.
    const Variant v = pBase->GetLookup(pIdentificador, QStringLiteral("IDENTIFICADOR_FORM"),
                                       QStringLiteral("SYS_MANIPULA_CAMPOS"), QStringLiteral("SCHEMAS"), QString(),
                                       nullptr, false);
    // The set may name a row whose SCHEMAS is null or that another process has deleted since.
    if (VarIsNull(v) || VarIsEmpty(v))
        return TLayoutJson::array();
    return Analisar(VarToStr(v));
}

void TLayoutCamposDocumento::Gravar(TAbsDataBase *pBase, const QString &pIdentificador, const TLayoutJson &pDocumento)
{
    // Read past the cache as well: a stale null here would insert a second row for the same
    // screen.
    const Variant lId = pBase->GetLookup(pIdentificador, QStringLiteral("IDENTIFICADOR_FORM"),
                                         QStringLiteral("SYS_MANIPULA_CAMPOS"), QStringLiteral("ID"), QString(),
                                         nullptr, false);
    const QString lTexto = Texto(pDocumento);
    if (VarIsNull(lId) || VarIsEmpty(lId)) {
        const qint32 lNovo = pBase->GetAutoIncrement(QStringLiteral("GEN_SYS_MANIPULA_CAMPOS"));
        pBase->ExecuteSQL(nullptr,
                          QStringLiteral("INSERT INTO SYS_MANIPULA_CAMPOS (ID,IDENTIFICADOR_FORM,SCHEMAS) "
                                         "values(:ID,:IDENTIFICADOR,:SCHEMAS);"),
                          {Variant(lNovo), Variant(pIdentificador), Variant(lTexto)});
    } else {
        pBase->ExecuteSQL(nullptr, QStringLiteral("UPDATE SYS_MANIPULA_CAMPOS SET SCHEMAS = :SCHEMAS WHERE ID = :ID;"),
                          {Variant(lTexto), lId});
    }
    Identificadores(pBase).insert(pIdentificador);
}

void TLayoutCamposDocumento::Excluir(TAbsDataBase *pBase, const QString &pIdentificador)
{
    pBase->ExecuteSQL(nullptr, QStringLiteral("DELETE FROM SYS_MANIPULA_CAMPOS WHERE IDENTIFICADOR_FORM = :IDENTIFICADOR ;"),
                      {Variant(pIdentificador)});
    Identificadores(pBase).remove(pIdentificador);
}

const TLayoutJson *TLayoutCamposDocumento::Elemento(const TLayoutJson &pDocumento, const QString &pNome)
{
    if (!pDocumento.is_array())
        return nullptr;
    const std::string lNome = Utf8(pNome);
    // The pointer returned refers to an entry inside pDocumento and lasts only while the array is
    // not changed.
    for (const TLayoutJson &e : pDocumento) {
        if (!e.is_object())
            continue;
        const auto n = e.find("NOME");
        // The type is tested before get, which throws when NOME is not a string.
        if (n != e.end() && n->is_string() && n->get<std::string>() == lNome)
            return &e;
    }
    return nullptr;
}

TLayoutJson *TLayoutCamposDocumento::Elemento(TLayoutJson &pDocumento, const QString &pNome)
{
    // Without as_const this call would choose its own overload and recurse without end.
    return const_cast<TLayoutJson *>(Elemento(std::as_const(pDocumento), pNome));
}

bool TLayoutCamposDocumento::Inteiro(const TLayoutJson &pElemento, const char *pChave, int &pValor)
{
    const auto v = pElemento.find(pChave);
    // 10 is accepted, 10.0 and "10" are not. On false pValor is untouched, so a caller can preload
    // its default.
    if (v == pElemento.end() || !v->is_number_integer())
        return false;
    pValor = v->get<int>();
    return true;
}

bool TLayoutCamposDocumento::Logico(const TLayoutJson &pElemento, const char *pChave, bool &pValor)
{
    const auto v = pElemento.find(pChave);
    if (v == pElemento.end() || !v->is_boolean())
        return false;
    pValor = v->get<bool>();
    return true;
}

QString TLayoutCamposDocumento::Texto(const TLayoutJson &pElemento, const char *pChave)
{
    const auto v = pElemento.find(pChave);
    if (v == pElemento.end() || v->is_null())
        return QString();
    if (v->is_string())
        return QString::fromStdString(v->get<std::string>());
    // Other types come back as JSON text: 12 gives "12", true gives "true".
    return QString::fromStdString(v->dump());
}
