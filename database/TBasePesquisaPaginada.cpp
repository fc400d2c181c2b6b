#include "TBasePesquisaPaginada.h"

#include <QMutex>
#include <QMutexLocker>

#include <limits>

#include "TAbsDataSetPaginado.h"
#include "TAbsDtSrc.h"
#include "TAbsLoader.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

namespace {

QMutex gMutexAviso;
TCriarAvisoPesquisa &CriarAviso()
{
    static TCriarAvisoPesquisa lCriar;
    return lCriar;
}

bool Branco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool Identificador(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Where the statement begins: after the pre-statement block that opens it, if any.
int InicioDoComando(const QString &pSQL)
{
    return AbsSQLTexto::FimDoBlocoExecutarAntes(pSQL);
}

int PularBrancos(const QString &pTexto, int i)
{
    while (i < pTexto.size() && Branco(pTexto[i]))
        ++i;
    return i;
}

// pPalavra (upper case) as a whole word at i of the upper-cased text.
bool PalavraEm(const QString &pMaiusculo, int i, const QString &pPalavra)
{
    if (!pMaiusculo.mid(i, pPalavra.size()).startsWith(pPalavra))
        return false;
    const int lFim = i + int(pPalavra.size());
    return lFim >= pMaiusculo.size() || !Identificador(pMaiusculo[lFim]);
}

// The end of a FIRST/SKIP argument: a parenthesised expression, or a run up to a blank or comma.
int FimDoArgumento(const QString &pTexto, int i)
{
    i = PularBrancos(pTexto, i);
    if (i < pTexto.size() && pTexto[i] == QLatin1Char('(')) {
        int lNivel = 0;
        for (; i < pTexto.size(); ++i) {
            if (pTexto[i] == QLatin1Char('('))
                ++lNivel;
            else if (pTexto[i] == QLatin1Char(')') && --lNivel == 0)
                return i + 1;
        }
        return i;
    }
    while (i < pTexto.size() && !Branco(pTexto[i]) && pTexto[i] != QLatin1Char(','))
        ++i;
    return i;
}

// The words of a statement at parenthesis depth 0, skipping literals, quoted
// identifiers and comments: what the count query needs to find its clauses.
struct TPalavra {
    QString Texto;  // upper case
    int Inicio;
    int Fim;
};

std::vector<TPalavra> PalavrasDeNivelZero(const QString &pSQL, int pInicio)
{
    std::vector<TPalavra> lPalavras;
    int lNivel = 0;
    int i = pInicio;
    const int n = int(pSQL.size());
    while (i < n) {
        const QChar c = pSQL[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // '' (or "") inside doubles the quote.
            ++i;
            while (i < n) {
                if (pSQL[i] == c) {
                    if (i + 1 < n && pSQL[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && pSQL[i + 1] == QLatin1Char('*')) {
            const int lFim = pSQL.indexOf(QLatin1String("*/"), i + 2);
            i = lFim < 0 ? n : lFim + 2;
        } else if (c == QLatin1Char('-') && i + 1 < n && pSQL[i + 1] == QLatin1Char('-')) {
            const int lFim = pSQL.indexOf(QLatin1Char('\n'), i + 2);
            i = lFim < 0 ? n : lFim + 1;
        } else if (c == QLatin1Char('(')) {
            ++lNivel;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --lNivel;
            ++i;
        } else if (Identificador(c)) {
            const int lInicio = i;
            while (i < n && Identificador(pSQL[i]))
                ++i;
            if (lNivel == 0)
                lPalavras.push_back({pSQL.mid(lInicio, i - lInicio).toUpper(), lInicio, i});
        } else {
            ++i;
        }
    }
    return lPalavras;
}

}  // namespace

TBasePesquisaPaginada::TBasePesquisaPaginada(TBaseOwner AOwner, TAbsDataBase *pBase, QObject *pForm)
    : TBasePesquisaCursor(AOwner, pBase, std::make_unique<TAbsDataSetPaginado>())
{
    FDtSetPaginado = static_cast<TAbsDataSetPaginado *>(FDtSet.get());
    FDtSetPaginado->AddAfterScrollListener([this](TDataSet *pDataSet) { DtSetPaginadoAfterScroll(pDataSet); });
    FPaginacaoAtiva = pForm != nullptr;
    if (pForm) {
        TCriarAvisoPesquisa lCriar;
        {
            QMutexLocker lTrava(&gMutexAviso);
            lCriar = CriarAviso();
        }
        if (lCriar)
            FAviso = lCriar(pForm, this);
    }
}

TBasePesquisaPaginada::~TBasePesquisaPaginada()
{
    FAviso.reset();
}

void TBasePesquisaPaginada::SetCriarAviso(TCriarAvisoPesquisa pCriar)
{
    QMutexLocker lTrava(&gMutexAviso);
    CriarAviso() = std::move(pCriar);
}

TAbsDataSetPaginado *TBasePesquisaPaginada::DtSet() const
{
    return FDtSetPaginado;
}

QString TBasePesquisaPaginada::MontarSQLPaginacao(const QString &pSQL, int pFirst, int pSkip)
{
    const QString lMaiusculo = pSQL.toUpper();
    const int lSelect = lMaiusculo.indexOf(QLatin1String("SELECT"), InicioDoComando(pSQL));
    if (lSelect < 0)
        return pSQL;
    const int lPalavra = PularBrancos(lMaiusculo, lSelect + 6);
    QString lResultado = pSQL;
    if (PalavraEm(lMaiusculo, lPalavra, QStringLiteral("FIRST"))) {
        int lFim = FimDoArgumento(lMaiusculo, lPalavra + 5);
        const int lSkip = PularBrancos(lMaiusculo, lFim);
        if (PalavraEm(lMaiusculo, lSkip, QStringLiteral("SKIP")))
            lFim = FimDoArgumento(lMaiusculo, lSkip + 4);
        lResultado.replace(lPalavra, lFim - lPalavra, QStringLiteral("FIRST %1 SKIP %2 ").arg(pFirst).arg(pSkip));
    } else {
        lResultado.insert(lSelect + 6, QStringLiteral(" FIRST %1 SKIP %2 ").arg(pFirst).arg(pSkip));
    }
    return lResultado;
}

QString TBasePesquisaPaginada::MontarSQLContagem(const QString &pSQL)
{
    const std::vector<TPalavra> lPalavras = PalavrasDeNivelZero(pSQL, InicioDoComando(pSQL));
    size_t lSelect = 0;
    while (lSelect < lPalavras.size() && lPalavras[lSelect].Texto != QLatin1String("SELECT"))
        ++lSelect;
    size_t lFrom = lSelect + 1;
    while (lFrom < lPalavras.size() && lPalavras[lFrom].Texto != QLatin1String("FROM"))
        ++lFrom;
    if (lSelect >= lPalavras.size() || lFrom >= lPalavras.size())
        return pSQL;
    int lCorte = int(pSQL.size());
    // A result that is not one row per table row (grouped, distinct, a union,
    // limited) is counted as a derived table, or the count would be of groups'
    // members or of the first branch only.
    bool lDerivada = false;
    for (size_t i = lSelect + 1; i < lPalavras.size(); ++i) {
        const QString &p = lPalavras[i].Texto;
        if (i == lSelect + 1 && (p == QLatin1String("DISTINCT") || p == QLatin1String("FIRST") ||
                                 p == QLatin1String("SKIP")))
            lDerivada = true;
        if (i <= lFrom)
            continue;
        if (p == QLatin1String("ORDER") && i + 1 < lPalavras.size() && lPalavras[i + 1].Texto == QLatin1String("BY") &&
            pSQL.mid(lPalavras[i].Fim, lPalavras[i + 1].Inicio - lPalavras[i].Fim).trimmed().isEmpty()) {
            lCorte = lPalavras[i].Inicio;
            break;
        }
        if (p == QLatin1String("GROUP") || p == QLatin1String("UNION") || p == QLatin1String("ROWS") ||
            p == QLatin1String("FETCH") || p == QLatin1String("OFFSET"))
            lDerivada = true;
    }
    QString lCorpo = pSQL.left(lCorte);
    while (!lCorpo.isEmpty() && lCorpo.back().isSpace())
        lCorpo.chop(1);
    if (lCorpo.endsWith(QLatin1Char(';')))
        lCorpo.chop(1);
    while (!lCorpo.isEmpty() && lCorpo.back().isSpace())
        lCorpo.chop(1);
    const int lInicioSelect = lPalavras[lSelect].Inicio;
    if (lDerivada)
        return pSQL.left(lInicioSelect) + QStringLiteral("SELECT COUNT(*) FROM (") + lCorpo.mid(lInicioSelect) +
               QStringLiteral(")");
    return pSQL.left(lInicioSelect) + QStringLiteral("SELECT COUNT(*) ") + lCorpo.mid(lPalavras[lFrom].Inicio);
}

void TBasePesquisaPaginada::ExecutarAntes(const QString &pSQL)
{
    ExecutarBlocoAntes(pSQL);
}

void TBasePesquisaPaginada::PrepararDtSetPaginado()
{
    LimparDtSet();
    TAbsLoader::CriarEstruturaDe(*FQuery, Transaction(), FQuery->SQL().Text(), FDtSetPaginado);
    FDtSrc->SetDataSet(FDtSetPaginado);
}

int TBasePesquisaPaginada::CopiarLinhas(int pMaximo)
{
    FDtSetPaginado->BeginLoading();
    FDtSetPaginado->DisableControls();
    int lLidas = 0;
    FLidasNaCarga = 0;
    try {
        lLidas = TAbsLoader::CopiarLinhasDe(
            *FQuery, FDtSetPaginado, [this] { return !OnFiltroDinamico || OnFiltroDinamico(FQuery.get()); },
            &FLidasNaCarga, pMaximo);
    } catch (...) {
        FDtSetPaginado->EnableControls();
        FDtSetPaginado->EndLoading();
        throw;
    }
    FDtSetPaginado->EnableControls();
    FDtSetPaginado->EndLoading();
    return lLidas;
}

void TBasePesquisaPaginada::CarregarTodos()
{
    FCursorContinua = false;
    IniciarNivel();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(FSQLPaginacaoBase);
        AtribuirParametros(*FQuery);
        FQuery->Open();
        PrepararDtSetPaginado();
        FPaginacaoOffset = CopiarLinhas();
        FPaginacaoUltimaPagina = true;
        if (!FDtSetPaginado->IsEmpty())
            FDtSetPaginado->First();
        CommitNivel();
    } catch (...) {
        RollbackNivel();
        throw;
    }
}

void TBasePesquisaPaginada::CarregarPagina()
{
    const int lLinhaAtual = FDtSetPaginado->Active() ? FDtSetPaginado->RecNo() : 0;
    const bool lContinuar = FCursorContinua && FQuery->CursorAberto() && FQuery->Active();
    FCursorContinua = false;
    try {
        if (lContinuar) {
            FQuery->Next();  // past the last row of the page before
        } else {
            // Every row from the offset on: the query stays open for the pages after this one.
            FQuery->Close();
            FQuery->SQL().SetText(MontarSQLPaginacao(FSQLPaginacaoBase, std::numeric_limits<qint32>::max(),
                                                     FPaginacaoOffset));
            AtribuirParametros(*FQuery);
            FQuery->Open();
        }
    } catch (...) {
        // The row that failed is asked again, with SKIP, by the next page.
        FQuery->Close();
        throw;
    }
    if (!FDtSetPaginado->Active())
        PrepararDtSetPaginado();
    int lLidas = 0;
    try {
        lLidas = CopiarLinhas(FPaginacaoTamanho);
    } catch (...) {
        // The rows copied before the failure stay: the next page starts after
        // them, so they never come twice.
        FPaginacaoOffset += FLidasNaCarga;
        FQuery->Close();
        throw;
    }
    FPaginacaoOffset += lLidas;
    FPaginacaoUltimaPagina = lLidas < FPaginacaoTamanho;
    FCursorContinua = !FPaginacaoUltimaPagina && FQuery->CursorAberto();
    if (lLinhaAtual > 0 && FDtSetPaginado->RecordCount() >= lLinhaAtual)
        FDtSetPaginado->SetRecNo(lLinhaAtual);
    else if (!FDtSetPaginado->IsEmpty())
        FDtSetPaginado->First();
}

void TBasePesquisaPaginada::CarregarProximaPagina()
{
    if (!FPaginacaoAtiva || FPaginacaoCarregando || FPaginacaoUltimaPagina)
        return;
    FPaginacaoCarregando = true;
    try {
        IniciarNivel();
        try {
            if (OnBeforeCarregarProximaPagina)
                OnBeforeCarregarProximaPagina(this);
            FRecontagem = FDtSetPaginado->Active() ? FDtSetPaginado->RecordCount() : 0;
            CarregarPagina();
            // A filtered view keeps loading until more than half a page of new rows shows.
            while (!FPaginacaoUltimaPagina && (FDtSetPaginado->Filtered() || OnFiltroDinamico) &&
                   FDtSetPaginado->RecordCount() - FRecontagem <= FPaginacaoTamanho / 2)
                CarregarPagina();
            CommitNivel();
        } catch (...) {
            RollbackNivel();
            throw;
        }
    } catch (...) {
        FPaginacaoCarregando = false;
        if (OnAfterCarregarProximaPagina)
            OnAfterCarregarProximaPagina(this);
        throw;
    }
    FPaginacaoCarregando = false;
    if (OnAfterCarregarProximaPagina)
        OnAfterCarregarProximaPagina(this);
}

void TBasePesquisaPaginada::DtSetPaginadoAfterScroll(TDataSet *pDataSet)
{
    if (!FPaginacaoAtiva || FPaginacaoCarregando || FPaginacaoUltimaPagina || !pDataSet || pDataSet->IsEmpty())
        return;
    if (pDataSet->RecNo() >= pDataSet->RecordCount() - FPaginacaoMargem)
        CarregarProximaPagina();
}

void TBasePesquisaPaginada::Abrir()
{
    AbrirCom(nullptr);
}

void TBasePesquisaPaginada::ReOpenOnTitleClick(const QString &pSQL)
{
    AbrirCom(&pSQL);
}

void TBasePesquisaPaginada::AbrirCom(const QString *pSQL)
{
    FInLoading = true;
    FDtSetPaginado->DisableControls();
    const auto lFinalizar = [this] {
        LimpaFiltro();
        FDtSrc->SetDataSet(FDtSetPaginado);
        FDtSetPaginado->EnableControls();
        FInLoading = false;
    };
    try {
        Fechar(false);
        IniciarNivel();
        try {
            FSQLPaginacaoBase = pSQL ? *pSQL : RetornaSQL();
            FCursorContinua = false;
            FPaginacaoOffset = 0;
            FPaginacaoUltimaPagina = false;
            ExecutarAntes(FSQLPaginacaoBase);
            if (FPaginacaoAtiva)
                CarregarProximaPagina();
            else
                CarregarTodos();
            AfterOpenDtSet();
            if (OnAfterFirstOpen)
                OnAfterFirstOpen(this);
        } catch (...) {
            RollbackNivel();
            throw;
        }
    } catch (...) {
        lFinalizar();
        throw;
    }
    lFinalizar();
}

void TBasePesquisaPaginada::Fechar(bool pLimpaFiltro)
{
    TBasePesquisaCursor::Fechar(pLimpaFiltro);
    FCursorContinua = false;
    FSQLPaginacaoBase.clear();
    FPaginacaoOffset = 0;
    FPaginacaoUltimaPagina = false;
    LimparDtSet();
    FDtSrc->SetDataSet(FDtSetPaginado);
}

int TBasePesquisaPaginada::QuantidadeRegistros()
{
    QString lSQL = FSQLPaginacaoBase;
    if (lSQL.trimmed().isEmpty())
        lSQL = FQuery->SQL().Text();
    if (lSQL.trimmed().isEmpty())
        lSQL = RetornaSQL();
    const bool lIniciou = !Transaction()->InTransaction();
    if (lIniciou)
        IniciarNivel();
    TAbsQuery lContagem(Transaction());
    try {
        lContagem.SQL().SetText(MontarSQLContagem(lSQL));
        AtribuirParametros(lContagem);
        lContagem.Open();
        const int lResultado = lContagem.Eof() ? 0 : lContagem.Field(0).AsInteger();
        lContagem.Close();
        if (lIniciou)
            CommitNivel();
        return lResultado;
    } catch (...) {
        lContagem.Close();
        if (lIniciou)
            RollbackNivel();
        throw;
    }
}
