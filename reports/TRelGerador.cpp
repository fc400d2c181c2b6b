/*
 * Lays a report out into pages: it loads the data, compiles the layout's expressions and then
 * prints the bodies row by row. Gerar has AbrirDados copy the queries' rows into memory unless
 * that is already done, and then runs TMotor once over them. In TMotor a band is first measured by
 * PrepararConteudo, then given room in a column or on a new page, and then written into the page
 * as drawing commands. The height reached, the limits of the page and the accumulators are shared
 * by all of these steps, so their order matters. Finished pages wait in a list while a group that
 * must stay together is open, as they may still be undone.
 */
#include "reports/TRelGerador.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "TAbsDataBase.h"
#include "TAbsLoader.h"
#include "TAbsQuery.h"
#include "TAbsRelDataset.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "TField.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelSQLGuardado.h"
#include "reports/TRelSubRelatorio.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// Heights are summed as doubles, so a band that should end exactly at the limit may land a hair
// past it. Without this slack such a band would jump to the next page.
constexpr double kFolga = 0.001;  // mm: positions closer than this are the same

// Thrown to leave the layout from any depth when the run is cancelled. It derives from neither
// Exception nor std::exception, so Gerar can end a cancelled run quietly while it rethrows a
// failed one.
struct TCancelado {};

// ---- Data ---------------------------------------------------------------------

void AtribuirParametros(TAbsStatement &pComando, TRelParametros &pParametros, const QString &pOrigem,
                        TAbsStatement *pAlternativa = nullptr)
{
    // A parameter of the report wins over one of the same name in pAlternativa, which only fills
    // the gaps. A name found in neither raises here, before the statement runs with a value nobody
    // gave.
    for (int i = 0; i < pComando.ParamCount(); ++i) {
        TAbsParam &p = pComando.Params(i);
        if (TRelParametro *r = pParametros.Find(p.Name())) {
            p.SetValue(r->Valor());
            continue;
        }
        if (pAlternativa)
            if (TAbsParam *a = pAlternativa->FindParam(p.Name())) {
                p.SetValue(a->Value());
                continue;
            }
        throw TExceptionValidacao(
            QStringLiteral("O parâmetro %1 %2 não existe no relatório.").arg(p.Name(), pOrigem));
    }
}

// The block runs as one statement of its own, its parameters bound like the view's. A
// layout's own block (not a caller's query) is a stored text and reads only.
void ExecutarBlocoAntes(const QString &pSQL, TAbsTransaction *pTransacao, TRelParametros &pParametros,
                        const QString &pOrigem, TAbsStatement *pAlternativa, bool pGuardado)
{
    // The block is taken out of the view's own SQL text; a text without one, or with a blank one,
    // leaves nothing to run.
    const QString lBloco = TAbsSQL::BlocoExecutarAntes(pSQL);
    if (lBloco.trimmed().isEmpty())
        return;
    TAbsQuery lComando(pTransacao);
    lComando.SQL().SetText(lBloco);
    // The check comes before the parameters and ExecSQL, so a block it refuses by raising never
    // runs.
    if (pGuardado)
        TRelSQLGuardado::ConferirBloco(lComando, QStringLiteral("do bloco executar_antes ") + pOrigem);
    AtribuirParametros(lComando, pParametros, pOrigem, pAlternativa);
    lComando.ExecSQL();
}

void CopiarParaTabela(TAbsQuery &pQuery, TAbsTransaction *pTransacao, TAbsRelDataset &pTabela)
{
    // The table may still hold an earlier run's rows and structure, so both go before the query's
    // fields are created. The callers open the query before this and close it after: from then on
    // the report reads the copy, which is left on its first row.
    pTabela.Close();
    pTabela.FieldDefs().Clear();
    TAbsLoader::CriarEstruturaDe(pQuery, pTransacao, pQuery.SQL().Text(), &pTabela);
    TAbsLoader::CopiarLinhasDe(pQuery, &pTabela);
    pTabela.First();
}

// ---- Layout state ----------------------------------------------------------------

struct TCorpoExec;

// The running state of one aggregate or named variable. Others refer to it by its slot, the index
// in FAcumuladores, and not by address: the vector grows while expressions compile, and Voltar
// replaces its whole content. Argumento is not owned here.
struct TAcumulador {
    TRelCalculo Calculo = TRelCalculo::Soma;
    const TRelNo *Argumento = nullptr;
    std::shared_ptr<TRelExpressao> Expressao;  // a named variable's own
    TCorpoExec *Corpo = nullptr;               // whose rows feed it
    TRelReinicio Reinicio = TRelReinicio::Relatorio;
    // The index of the group whose start clears it; -1 when it resets with the page or the report.
    int Grupo = -1;
    // Empty until a first value arrives, which is how Acumular and Acumulador tell "nothing yet"
    // from a value of zero.
    Variant Valor;
    // The result of a Contagem and the divisor of a Media.
    qint64 Contagem = 0;
};

// Found once per item by TipoDe, so that printing switches on it instead of casting the item again
// for each row.
enum class TTipoItem : quint8 { Texto, Forma, Imagem, CodigoBarras, QRCode, Subrelatorio, Regiao, Outro };

// What preparation works out once for an item and each print of its band then reads. TextoDoItem
// takes Expressao first, then Campo, and with neither the item's fixed text.
struct TItemExec {
    TTipoItem Tipo = TTipoItem::Outro;
    std::shared_ptr<TRelExpressao> Expressao;
    // Not owned. It reads the row its pipeline stands on, so the pipeline must be in place before
    // the band is prepared.
    TField *Campo = nullptr;
    QFont Fonte;  // the text's, or the barcode's human-readable text
    // Stays null for regions and sub-reports, which PrepararBanda leaves before it picks the
    // metrics.
    const TRelMetrica *Metrica = nullptr;
    TRelRegiao *Regiao = nullptr;  // the region the item is in
    // A region's place and visibility in the layout, where each print of its band starts.
    QPointF PosicaoProjeto;
    bool VisivelProjeto = true;
};

// A body ready to run. Pai leads to the body around it, which is how a sub-report's expressions
// reach outer fields and variables. Accumulators and child bodies keep its address, so it must not
// move once prepared.
struct TCorpoExec {
    TRelCorpo *Corpo = nullptr;
    TRelPipeline *Pipeline = nullptr;
    TCorpoExec *Pai = nullptr;
    TRelSubRelatorio *Subrelatorio = nullptr;  // the sub-report whose body this is; nullptr for the report's
    std::vector<std::shared_ptr<TRelExpressao>> Quebras;
    std::vector<int> Variaveis;     // slot of each named variable
    std::vector<int> Acumuladores;  // slots this body's rows feed
};

// Where a sub-report or a group header prints again at the top of a page it continues on.
struct TRepeticao {
    TCorpoExec *Corpo;
    TRelBanda *Banda;
    double X;
    double Largura;
};

// One item evaluated and measured for one print of its band. It is made before the band has a
// place, because its height helps decide which page the band goes to, and it is thrown away and
// made again when that page changes.
struct TItemPronto {
    TRelItem *Item = nullptr;
    double Altura = 0;  // after stretching
    double Dx = 0, Dy = 0;  // how far the item's regions moved it
    std::vector<TLinhaTexto> Linhas;
    // The text holds the page count's mark, so it is neither wrapped nor exported as a number.
    bool TotalPaginas = false;
    QImage Imagem;
    std::shared_ptr<const TRelSimbolo> Simbolo;
    QString TextoSimbolo;
    QString TextoExportado;
    // The value before formatting, so that Exportar can hand on a number or a date as such.
    Variant ValorExportado;
};

struct TSubrelatorioPronto {
    TRelSubRelatorio *Subrelatorio;
    double Dx, Dy;
};

// A band's content, measured but not drawn. Altura starts at the designed height and can only grow
// from there; sub-reports are listed apart, since their height is known only by running them.
struct TBandaPronta {
    std::vector<TItemPronto> Itens;
    std::vector<TSubrelatorioPronto> Subrelatorios;
    double Altura = 0;
};

// A sub-report's columns while its detail rows fill them.
struct TColunasSub {
    // The left edge of the sub-report's box; each cell adds its column's position to it.
    double X = 0;
    int Coluna = 0;
    double AlturaLinha = 0;  // across: the row of cells under way
    double Topo = -1;        // down: where the columns start on this page; negative before the first row
    double Base = 0;         // down: the lowest column's end
};

// The section whose pages are being laid out: its page header and footer take the report's place.
struct TSecaoExec {
    TCorpoExec *Corpo;
    double X;
    double Largura;
};

// What a checkpoint keeps to undo the pages laid out since it was taken.
struct TPontoRetorno {
    // How many waiting pages to keep. It holds because PublicarPendentes lets no page out while a
    // checkpoint is open, except at the end of the run.
    size_t Paginas = 0;
    // The page that was under way, shared and not copied: it may be finished and put among the
    // waiting pages before Voltar takes it back.
    std::shared_ptr<TRelPaginaGerada> Pagina;
    // Commands are appended at the end of the page, so cutting the list back to this length
    // removes what was drawn later.
    size_t Comandos = 0;
    int NumeroPagina = 0;
    double Y = 0, TopoCorpo = 0, TopoColunas = 0, Limite = 0, MaiorY = 0, AlturaLinha = 0;
    int Coluna = 0;
    // A full copy, as the rows counted since the checkpoint will be counted again when the group
    // is laid out a second time.
    std::vector<TAcumulador> Acumuladores;
    size_t Exportadas = 0;
    size_t Repeticoes = 0;
    int Conjunto = 0, Conjuntos = 0, NumeroNoConjunto = 0;
    bool Reiniciar = false, ConteudoNaPagina = false, TituloNaPagina = false, PaginaAposSecao = false;
    size_t ExportadasNaPagina = 0;
};

// Runs one report once. Executar starts the pipelines, compiles, opens the first page and prints
// the main body, which calls back into itself for sub-reports. Distances are millimetres from the
// page's top left corner. FY is where the next band goes, and a band moves on when it would pass
// FLimite. It is also the TRelAmbiente its own expressions read accumulators and page numbers
// from.
class TMotor : public TRelAmbiente {
public:
    TMotor(TRelatorio &pRelatorio, TRelDocumento &pDocumento, std::atomic<bool> &pCancelar)
        : FRelatorio(pRelatorio), FDocumento(pDocumento), FCancelar(pCancelar)
    {
    }

    void Executar()
    {
        // Zero means the report sets no moment. The clock is read once, so a long run still shows
        // one time on its pages.
        FMomento = FRelatorio.MomentoImpressao() != 0 ? FRelatorio.MomentoImpressao() : Now();
        // Fields are resolved against started pipelines, so this must come before Preparar:
        // PipelineIniciado refuses one that is not in FIniciados.
        IniciarPipelines();
        try {
            // Compiling adds accumulator slots and must be complete before the first page opens,
            // as that page's header and title already evaluate expressions.
            Preparar();
            IniciarPagina();
            ExecutarCorpo(FPrincipal, Pagina().MargemEsquerda(), LarguraUtil(), true);
            // The page opened after a closing section stays out when nothing came after it.
            if (FPaginaAposSecao && !FConteudoNaPagina && FNumeroPagina > 1) {
                // The page's header may have exported rows. They go back to the count noted when
                // the page began, and as the page was never put among the waiting ones, resetting
                // FPagina is enough to drop it.
                FDocumento.LinhasExportacao.resize(FExportadasNaPagina);
                FDocumento.TextosExportacao.resize(FExportadasNaPagina);
                FPagina.reset();
            } else {
                FinalizarPagina();
            }
            // The run is over and nothing can be undone any more, so the waiting pages go out
            // whatever FPontos holds.
            PublicarPendentes(true);
        } catch (...) {
            RegioesAoProjeto();
            TerminarPipelines();
            throw;
        }
        RegioesAoProjeto();
        TerminarPipelines();
    }

    // TRelAmbiente
    Variant Acumulador(int pSlot) const override
    {
        // What a total shows before any value came differs by kind: a count and a sum give 0,
        // while an average, a minimum, a maximum and a plain value give Null.
        const TAcumulador &a = FAcumuladores[size_t(pSlot)];
        switch (a.Calculo) {
        case TRelCalculo::Contagem: return Variant(static_cast<long long>(a.Contagem));
        case TRelCalculo::Media:
            // Contagem holds just the values that were neither Null nor empty, so 10, Null and 20
            // average 30 / 2 = 15 and not 30 / 3.
            return a.Contagem == 0 ? Variant::Null() : TRelAritmetica::Dividir(a.Valor, Variant(a.Contagem));
        case TRelCalculo::Soma: return a.Valor.IsEmpty() ? Variant(0) : a.Valor;
        default: return a.Valor.IsEmpty() ? Variant::Null() : a.Valor;
        }
    }
    // The number within the page set, which starts at 1 again after a restart, while FNumeroPagina
    // counts through. Expressions get here through a const TRelAmbiente; in the engine's non-const
    // methods a plain Pagina() picks the other overload, the layout's page settings.
    int Pagina() const override { return FNumeroNoConjunto; }
    TDateTime MomentoImpressao() const override { return FMomento; }

private:
    const TRelPagina &Pagina() { return FRelatorio.Pagina(); }
    // A page 210 wide with margins of 10 and 15 leaves 185.
    double LarguraUtil() { return Pagina().Tamanho().width() - Pagina().MargemEsquerda() - Pagina().MargemDireita(); }
    int Colunas() { return Pagina().Colunas(); }
    // False for a single column whatever the layout's order says, so such a page takes the plain
    // flow.
    bool Atravessar() { return Colunas() > 1 && Pagina().OrdemColunas() == TRelOrdemColunas::Atravessar; }

    // Asked at the start of each page, each row of a body and each part of a long band. A run
    // stops at one of these points, by TCancelado, and not in the middle of a band's drawing.
    void VerificarCancelamento()
    {
        if (FCancelar.load())
            throw TCancelado{};
    }

    // ---- Pipelines ----------------------------------------------------------------

    void IniciarPipelines()
    {
        // Masters first, so a detail can index itself against its master's fields.
        std::vector<TRelPipeline *> lPendentes;
        // A pipeline without a data set is left out without complaint here; it raises only when a
        // body, a field or a detail pipeline needs it.
        for (int i = 0; i < FRelatorio.QuantidadePipelines(); ++i)
            if (FRelatorio.Pipeline(i).DataSet())
                lPendentes.push_back(&FRelatorio.Pipeline(i));
        while (!lPendentes.empty()) {
            // Each pass starts the pipelines whose master has started. With Itens listed before
            // its master Pedidos, the first pass skips Itens and starts Pedidos, and the second
            // starts Itens. A pass that starts none means the rest wait for one another, and
            // without this flag the loop would not end.
            bool lAvancou = false;
            for (auto it = lPendentes.begin(); it != lPendentes.end();) {
                TRelPipeline *p = *it;
                TRelPipeline *lMestre = p->Mestre().isEmpty() ? nullptr : FRelatorio.PipelinePorNome(p->Mestre());
                if (!p->Mestre().isEmpty() && !lMestre)
                    throw TExceptionValidacao(QStringLiteral("O mestre \"%1\" do pipeline \"%2\" não existe.")
                                                  .arg(p->Mestre(), p->Nome()));
                if (lMestre && std::find(FIniciados.begin(), FIniciados.end(), lMestre) == FIniciados.end()) {
                    // A master without data never entered the waiting list, so its detail would
                    // wait for nothing and be reported as part of a cycle.
                    if (!lMestre->DataSet())
                        throw TExceptionValidacao(
                            QStringLiteral("O pipeline \"%1\" do relatório não tem dados.").arg(lMestre->Nome()));
                    ++it;
                    continue;
                }
                p->Iniciar(lMestre);
                FIniciados.push_back(p);
                // Kept so that Reposicionar can bring the details along when the master changes
                // row.
                if (lMestre)
                    FDetalhes[lMestre].push_back(p);
                it = lPendentes.erase(it);
                lAvancou = true;
            }
            if (!lAvancou)
                throw TExceptionValidacao(QStringLiteral("Os pipelines do relatório formam um ciclo de mestres."));
        }
    }

    void TerminarPipelines()
    {
        // Last started, first ended: a detail ends before the master it was started against.
        for (auto it = FIniciados.rbegin(); it != FIniciados.rend(); ++it)
            (*it)->Terminar();
        FIniciados.clear();
    }

    TRelPipeline *PipelineIniciado(const QString &pNome, const QString &pOrigem)
    {
        // An empty name is no error: it is a body without data, which ExecutarCorpo prints once.
        if (pNome.isEmpty())
            return nullptr;
        TRelPipeline *p = FRelatorio.PipelinePorNome(pNome);
        if (!p)
            throw TExceptionValidacao(QStringLiteral("O pipeline \"%1\" %2 não existe.").arg(pNome, pOrigem));
        if (std::find(FIniciados.begin(), FIniciados.end(), p) == FIniciados.end())
            throw TExceptionValidacao(QStringLiteral("O pipeline \"%1\" do relatório não tem dados.").arg(pNome));
        return p;
    }

    // The way to change a body's row. Calling IrPara alone would leave the detail pipelines on the
    // rows of the master's previous record.
    void Mover(TRelPipeline *p, int pIndice)
    {
        p->IrPara(pIndice);
        Reposicionar(p);
    }

    void Reposicionar(TRelPipeline *p)
    {
        const auto it = FDetalhes.find(p);
        if (it == FDetalhes.end())
            return;
        // A detail finds its place before its own details do, since theirs depends on the row it
        // stands on. The recursion ends because IniciarPipelines refuses a cycle of masters.
        for (TRelPipeline *d : it->second) {
            d->Posicionar();
            Reposicionar(d);
        }
    }

    // ---- Compilation ----------------------------------------------------------------

    class TResolvedor : public TRelResolvedor {
    public:
        // Lives for the compiling of an item's or a group's expressions. pBanda and pGrupo matter
        // only to aggregates, whose reset RegistrarAgregado derives from them; pGrupo is -1
        // outside a group's own bands.
        TResolvedor(TMotor &pMotor, TCorpoExec &pCorpo, TRelTipoBanda pBanda, int pGrupo)
            : FMotor(pMotor), FCorpo(pCorpo), FBanda(pBanda), FGrupo(pGrupo)
        {
        }
        bool ResolverCampo(const QString &pPipeline, const QString &pCampo, TRelPipeline *&pDono,
                           TField *&pCampoResolvido) override
        {
            // A named pipeline is looked up in the whole report and not just in the bodies around.
            // An unknown pipeline raises at once, while an unknown field answers false and leaves
            // the message to the caller.
            if (!pPipeline.isEmpty()) {
                TRelPipeline *p = FMotor.PipelineIniciado(pPipeline, QStringLiteral("de uma expressão"));
                pDono = p;
                pCampoResolvido = p->Campo(pCampo);
                return pCampoResolvido != nullptr;
            }
            // The body's own pipeline first, then its masters' (a sub-report shows its master's fields).
            for (TCorpoExec *c = &FCorpo; c; c = c->Pai)
                if (c->Pipeline)
                    if (TField *f = c->Pipeline->Campo(pCampo)) {
                        pDono = c->Pipeline;
                        pCampoResolvido = f;
                        return true;
                    }
            return false;
        }
        TRelPipeline *PipelineDoCorpo() override { return FCorpo.Pipeline; }
        TRelParametro *ResolverParametro(const QString &pNome) override
        {
            return FMotor.FRelatorio.Parametros().Find(pNome);
        }
        int ResolverVariavel(const QString &pNome) override
        {
            // The nearest body wins, so a sub-report's variable hides an outer one of the same
            // name. Variaveis is filled as the variables compile, and the size check makes an
            // expression see only those declared before it: the second variable can read the
            // first, but not itself or the third.
            for (TCorpoExec *c = &FCorpo; c; c = c->Pai)
                for (int i = 0; i < c->Corpo->QuantidadeVariaveis(); ++i)
                    if (c->Corpo->Variavel(i).Nome().compare(pNome, Qt::CaseInsensitive) == 0 &&
                        i < int(c->Variaveis.size()))
                        return c->Variaveis[size_t(i)];
            return -1;
        }
        int RegistrarAgregado(TRelCalculo pCalculo, const TRelNo *pArgumento) override
        {
            TAcumulador a;
            a.Calculo = pCalculo;
            a.Argumento = pArgumento;
            a.Corpo = &FCorpo;
            // The band an aggregate is written in decides when it starts over: page and column
            // bands with each page, group bands with their group, and the rest when their body
            // starts. The same SOMA thus gives a page total in a page footer and a grand total in
            // the summary.
            switch (FBanda) {
            case TRelTipoBanda::CabecalhoPagina:
            case TRelTipoBanda::RodapePagina:
            case TRelTipoBanda::CabecalhoColuna:
            case TRelTipoBanda::RodapeColuna: a.Reinicio = TRelReinicio::Pagina; break;
            case TRelTipoBanda::CabecalhoGrupo:
            case TRelTipoBanda::RodapeGrupo:
                a.Reinicio = TRelReinicio::Grupo;
                a.Grupo = FGrupo;
                break;
            default: a.Reinicio = TRelReinicio::Relatorio;
            }
            FMotor.FAcumuladores.push_back(a);
            // The body lists the slot too, because its rows feed accumulators through that list.
            FCorpo.Acumuladores.push_back(int(FMotor.FAcumuladores.size()) - 1);
            return int(FMotor.FAcumuladores.size()) - 1;
        }

    private:
        TMotor &FMotor;
        TCorpoExec &FCorpo;
        TRelTipoBanda FBanda;
        int FGrupo;
    };

    void Preparar()
    {
        FPrincipal.Corpo = &FRelatorio.Corpo();
        // Set before PrepararCorpo, since the body's expressions resolve their fields through it.
        FPrincipal.Pipeline = PipelineIniciado(FRelatorio.Corpo().Pipeline(), QStringLiteral("do relatório"));
        PrepararCorpo(FPrincipal);
        PrepararExportacao();
    }

    void PrepararCorpo(TCorpoExec &c)
    {
        TRelCorpo &lCorpo = *c.Corpo;
        // Variables first: the bands' expressions may read them.
        for (int i = 0; i < lCorpo.QuantidadeVariaveis(); ++i) {
            TRelVariavel &v = lCorpo.Variavel(i);
            if (v.Nome().trimmed().isEmpty())
                throw TExceptionValidacao(QStringLiteral("Variável de relatório sem nome."));
            TAcumulador a;
            a.Calculo = v.Calculo();
            a.Corpo = &c;
            a.Reinicio = v.Reinicio();
            if (v.Reinicio() == TRelReinicio::Grupo) {
                TRelGrupo *g = lCorpo.GrupoPorNome(v.Grupo());
                if (!g)
                    throw TExceptionValidacao(
                        QStringLiteral("O grupo \"%1\" da variável %2 não existe.").arg(v.Grupo(), v.Nome()));
                // Accumulators know a group by its position, which is also how ZerarGrupo asks for
                // it, so the group found by name is turned into its index.
                for (int k = 0; k < lCorpo.QuantidadeGrupos(); ++k)
                    if (&lCorpo.Grupo(k) == g)
                        a.Grupo = k;
            }
            if (!v.Expressao().trimmed().isEmpty()) {
                // Aggregates inside a variable's expression are registered as if in the detail
                // band: they reset with the body, even when the variable itself resets with a
                // group or a page.
                TResolvedor r(*this, c, TRelTipoBanda::Detalhe, -1);
                a.Expressao = TRelExpressao::Compilar(v.Expressao(), r);
            } else if (v.Calculo() != TRelCalculo::Contagem) {
                throw TExceptionValidacao(QStringLiteral("A variável %1 não tem expressão.").arg(v.Nome()));
            }
            // Compiling may have added slots for inner aggregates, so the variable's slot is taken
            // after its own push and not before. It also places those aggregates ahead of it, and
            // AcumularLinha feeds them first.
            FAcumuladores.push_back(a);
            c.Variaveis.push_back(int(FAcumuladores.size()) - 1);
            c.Acumuladores.push_back(int(FAcumuladores.size()) - 1);
        }
        for (int g = 0; g < lCorpo.QuantidadeGrupos(); ++g) {
            // A break expression counts as part of its group's header, so an aggregate in it would
            // reset with that group.
            TResolvedor r(*this, c, TRelTipoBanda::CabecalhoGrupo, g);
            c.Quebras.push_back(TRelExpressao::Compilar(lCorpo.Grupo(g).Quebra(), r));
        }
        // Covers the band types numbered up to Sumario. The groups' headers and footers come
        // below, as they need the group's index for their aggregates.
        for (int t = 0; t <= int(TRelTipoBanda::Sumario); ++t)
            if (TRelBanda *b = lCorpo.Banda(TRelTipoBanda(t)))
                PrepararBanda(c, *b, -1);
        for (int g = 0; g < lCorpo.QuantidadeGrupos(); ++g) {
            PrepararBanda(c, lCorpo.Grupo(g).Cabecalho(), g);
            PrepararBanda(c, lCorpo.Grupo(g).Rodape(), g);
        }
    }

    void PrepararBanda(TCorpoExec &c, TRelBanda &b, int pGrupo)
    {
        if (const QString lProblema = b.ProblemaDasRegioes(); !lProblema.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Relatório inválido: %1.").arg(lProblema));
        for (int i = 0; i < b.QuantidadeItens(); ++i) {
            TRelItem *lItem = b.Item(i);
            TItemExec &e = FItens[lItem];
            e.Tipo = TipoDe(lItem);
            const QString lOrigem = QStringLiteral("do item %1").arg(lItem->Nome().isEmpty() ? QLatin1String(lItem->Tipo())
                                                                                               : lItem->Nome());
            // The last argument tells the check whether the item sits in a sub-report.
            if (const QString lProblema = RelProblemaDoItem(*lItem, b.Tipo(), &c != &FPrincipal); !lProblema.isEmpty())
                throw TExceptionValidacao(QStringLiteral("Relatório inválido: %1.").arg(lProblema));
            if (!lItem->Regiao().isEmpty())
                e.Regiao = b.RegiaoPorNome(lItem->Regiao());
            if (e.Tipo == TTipoItem::Regiao) {
                // Noted before any handler can run. Each print puts the region back here, and
                // PelasRegioes measures a move from here.
                e.PosicaoProjeto = QPointF(lItem->X(), lItem->Y());
                e.VisivelProjeto = lItem->Visivel();
                FRegioes.push_back(lItem);
                FBandasComRegioes.insert(&b);
                continue;
            }
            if (auto *lSub = dynamic_cast<TRelSubRelatorio *>(lItem)) {
                // The sub-report's body is linked to its parent before it is prepared, because its
                // expressions may climb to outer fields and variables. Moving the pointer into
                // FSubcorpos later leaves the object where it is, so the addresses taken meanwhile
                // stay good.
                auto lExec = std::make_unique<TCorpoExec>();
                lExec->Corpo = &lSub->Corpo();
                lExec->Pai = &c;
                lExec->Subrelatorio = lSub;
                lExec->Pipeline = PipelineIniciado(lSub->Corpo().Pipeline(), lOrigem);
                PrepararCorpo(*lExec);
                FSubcorpos[lSub] = std::move(lExec);
                continue;
            }
            if (auto *d = dynamic_cast<TRelItemDados *>(lItem)) {
                TResolvedor r(*this, c, b.Tipo(), pGrupo);
                // An expression takes precedence: when there is one, the item's Campo is not even
                // looked up.
                if (!d->Expressao().trimmed().isEmpty()) {
                    e.Expressao = TRelExpressao::Compilar(d->Expressao(), r);
                } else if (!d->Campo().isEmpty()) {
                    TRelPipeline *p = nullptr;
                    if (!r.ResolverCampo(d->Pipeline(), d->Campo(), p, e.Campo))
                        throw TExceptionValidacao(
                            QStringLiteral("O campo \"%1\" %2 não existe nos dados.").arg(d->Campo(), lOrigem));
                }
            }
            if (auto *im = dynamic_cast<TRelImagem *>(lItem); im && !im->Campo().isEmpty()) {
                TResolvedor r(*this, c, b.Tipo(), pGrupo);
                TRelPipeline *p = nullptr;
                if (!r.ResolverCampo(im->Pipeline(), im->Campo(), p, e.Campo))
                    throw TExceptionValidacao(
                        QStringLiteral("O campo \"%1\" %2 não existe nos dados.").arg(im->Campo(), lOrigem));
            }
            if (auto *t = dynamic_cast<TRelTexto *>(lItem))
                e.Fonte = t->Fonte().QFonte();
            if (auto *cb = dynamic_cast<TRelCodigoBarras *>(lItem))
                e.Fonte = cb->Fonte().QFonte();
            // Chosen once from the final font; wrapping, line heights and the font index on the
            // page are all based on it.
            e.Metrica = &TRelMetrica::De(e.Fonte);
        }
    }

    static TTipoItem TipoDe(TRelItem *pItem)
    {
        if (dynamic_cast<TRelTexto *>(pItem))
            return TTipoItem::Texto;
        if (dynamic_cast<TRelForma *>(pItem))
            return TTipoItem::Forma;
        if (dynamic_cast<TRelImagem *>(pItem))
            return TTipoItem::Imagem;
        if (dynamic_cast<TRelCodigoBarras *>(pItem))
            return TTipoItem::CodigoBarras;
        if (dynamic_cast<TRelQRCode *>(pItem))
            return TTipoItem::QRCode;
        if (dynamic_cast<TRelSubRelatorio *>(pItem))
            return TTipoItem::Subrelatorio;
        if (dynamic_cast<TRelRegiao *>(pItem))
            return TTipoItem::Regiao;
        // EmitirItem draws nothing for this type.
        return TTipoItem::Outro;
    }

    void PrepararExportacao()
    {
        const TRelExportacaoCampos &e = FRelatorio.ExportacaoCampos();
        FDocumento.CodificacaoExportacao = e.Codificacao();
        // Fixed-size export carries an empty delimiter here, and delimited export carries sizes of
        // 0 below.
        FDocumento.DelimitadorExportacao = e.Formato() == TRelFormatoCampos::Delimitado ? e.Delimitador() : QString();
        FDocumento.QualificadorExportacao = e.Qualificador();
        FDocumento.CabecalhoExportacao = e.Cabecalho();
        for (int i = 0; i < e.Quantidade(); ++i) {
            const TRelCampoExportacao &c = e.Campo(i);
            TRelItem *lItem = FRelatorio.ItemPorNome(c.Item());
            if (!lItem)
                throw TExceptionValidacao(
                    QStringLiteral("O item \"%1\" da exportação não existe no relatório.").arg(c.Item()));
            // The item's position in the exported row. Names, sizes, alignments and fillers are
            // pushed in the same pass, so one index serves all the lists, and they must keep
            // growing together.
            FColunaExportada[lItem] = i;
            FDocumento.CamposExportacao << c.Titulo();
            FDocumento.TamanhosExportacao.push_back(e.Formato() == TRelFormatoCampos::TamanhoFixo ? c.Tamanho() : 0);
            FDocumento.AlinhamentosExportacao.push_back(c.Alinhamento());
            FDocumento.PreenchimentosExportacao.push_back(c.Preenchimento());
        }
    }

    // ---- Accumulators ------------------------------------------------------------

    static void Acumular(TAcumulador &a, const Variant &v)
    {
        // A count without argument or expression counts rows; with one it counts values. Over 5,
        // Null and 7 the first gives 3 and the second 2.
        if (a.Calculo == TRelCalculo::Contagem) {
            if (!a.Argumento && !a.Expressao)
                ++a.Contagem;
            else if (!v.IsNull() && !v.IsEmpty())
                ++a.Contagem;
            return;
        }
        // Keeps the last row's value, Null included, where the other kinds pass over Null.
        if (a.Calculo == TRelCalculo::Valor) {
            a.Valor = v;
            return;
        }
        if (v.IsNull() || v.IsEmpty())
            return;
        ++a.Contagem;
        // The first value is stored as it is and not combined with a zero, so a minimum over 8, 3
        // and 5 goes 8, 3, 3 and is not held down by a start at 0.
        if (a.Valor.IsEmpty() || a.Valor.IsNull()) {
            a.Valor = v;
            return;
        }
        switch (a.Calculo) {
        case TRelCalculo::Soma:
        case TRelCalculo::Media: a.Valor = TRelAritmetica::Somar(a.Valor, v); break;
        case TRelCalculo::Minimo:
            if (v < a.Valor)
                a.Valor = v;
            break;
        case TRelCalculo::Maximo:
            if (v > a.Valor)
                a.Valor = v;
            break;
        default: break;
        }
    }

    Variant ValorArgumento(const TAcumulador &a)
    {
        if (a.Expressao)
            return a.Expressao->Avaliar(*this);
        if (a.Argumento)
            return TRelExpressao::AvaliarNo(*a.Argumento, *this);
        // A count of rows has nothing to evaluate; Acumular does not look at the value in that
        // case.
        return Variant();
    }

    void AcumularLinha(TCorpoExec &c, bool pSomentePagina)
    {
        // Page accumulators are fed apart from the others because a page break clears them after
        // the row was counted. The row is then fed again to them alone, while group and report
        // totals must not take it twice. The body's pipeline has to stand on the row being
        // counted.
        for (int s : c.Acumuladores) {
            TAcumulador &a = FAcumuladores[size_t(s)];
            if (pSomentePagina != (a.Reinicio == TRelReinicio::Pagina))
                continue;
            Acumular(a, ValorArgumento(a));
        }
    }

    static void Zerar(TAcumulador &a)
    {
        // Empty, not zero or Null: the next value is then taken as the first one.
        a.Valor = Variant();
        a.Contagem = 0;
    }

    void ZerarCorpo(TCorpoExec &c)
    {
        // Runs each time the body starts, so a sub-report's totals begin anew for each record it
        // prints under. Group and page accumulators are left to ZerarGrupo and ZerarPagina.
        for (int s : c.Acumuladores)
            if (FAcumuladores[size_t(s)].Reinicio == TRelReinicio::Relatorio)
                Zerar(FAcumuladores[size_t(s)]);
    }

    void ZerarGrupo(TCorpoExec &c, int g)
    {
        // Only this level is cleared. When an outer group opens, ExecutarCorpo calls this for the
        // inner ones as well, one by one.
        for (int s : c.Acumuladores) {
            TAcumulador &a = FAcumuladores[size_t(s)];
            if (a.Reinicio == TRelReinicio::Grupo && a.Grupo == g)
                Zerar(a);
        }
    }

    void ZerarPagina()
    {
        // Goes over the slots of all bodies, not one: the page is common to the report and its
        // sub-reports.
        for (TAcumulador &a : FAcumuladores)
            if (a.Reinicio == TRelReinicio::Pagina)
                Zerar(a);
    }

    // ---- Pages ---------------------------------------------------------------------

    double AlturaBandaFixa(TRelTipoBanda pTipo)
    {
        TRelBanda *b = FRelatorio.Banda(pTipo);
        return b && b->Visivel() ? b->Altura() : 0;
    }

    bool RodapeNestaPagina()
    {
        // IniciarPagina asks this to reserve the footer's height and FinalizarPagina to print it,
        // so both must get the same answer. A section's visible footer prints on its pages even
        // when one of them is the report's first.
        TRelBanda *b = BandaDePagina(TRelTipoBanda::RodapePagina);
        return b && b->Visivel() && (FSecao || FNumeroPagina > 1 || b->ImprimirNaPrimeiraPagina());
    }

    // The page and column bands of a section's pages: its own; none for the columns.
    TRelBanda *BandaDePagina(TRelTipoBanda pTipo)
    {
        if (!FSecao)
            return FRelatorio.Banda(pTipo);
        // With no column bands, neither their height is reserved nor anything printed for them on
        // a section's pages.
        if (pTipo == TRelTipoBanda::CabecalhoColuna || pTipo == TRelTipoBanda::RodapeColuna)
            return nullptr;
        return FSecao->Corpo->Corpo->Banda(pTipo);
    }

    void IniciarPagina()
    {
        VerificarCancelamento();
        ++FNumeroPagina;
        // Set 0 is open from the start with FConjuntos at 1. The first restart therefore makes
        // FConjunto 1 and FConjuntos 2, and the number goes to 0 here and to 1 just below.
        if (FReiniciar) {
            FConjunto = FConjuntos++;
            FNumeroNoConjunto = 0;
            FReiniciar = false;
        }
        ++FNumeroNoConjunto;
        FPagina = std::make_shared<TRelPaginaGerada>();
        FPagina->Tamanho = Pagina().Tamanho();
        FPagina->Numero = FNumeroPagina;
        FPagina->Conjunto = FConjunto;
        FPagina->NumeroNoConjunto = FNumeroNoConjunto;
        // Where the export stood before this page, so that RecomecarPagina and Executar can drop
        // the rows of a page that is thrown away.
        FExportadasNaPagina = FDocumento.LinhasExportacao.size();
        FConteudoNaPagina = false;
        FTituloNaPagina = false;
        FPaginaAposSecao = false;
        // The previous page's footer has printed its totals by now, and this page's header must
        // not see them.
        ZerarPagina();
        const double lX = Pagina().MargemEsquerda();
        FY = Pagina().MargemTopo();
        FColuna = 0;
        FAlturaLinha = 0;
        // The lowest point the flow may reach. On a page 297 high with a bottom margin of 10, a
        // column footer of 5 and a page footer of 15, it is 297 - 10 - 5 - 15 = 267.
        FLimite = FPagina->Tamanho.height() - Pagina().MargemBase();
        if (TRelBanda *b = BandaDePagina(TRelTipoBanda::RodapeColuna); b && b->Visivel())
            FLimite -= b->Altura();
        if (RodapeNestaPagina())
            FLimite -= BandaDePagina(TRelTipoBanda::RodapePagina)->Altura();
        FTopoCorpo = FY;
        FTopoColunas = FY;
        FMaiorY = FY;
        // While this is on, a band prints where it stands, however tall. A header that found no
        // room would otherwise open a page whose header finds no room either, without end. It also
        // keeps headers and the title from counting as the body's content.
        FIniciandoPagina = true;
        if (FSecao) {
            if (TRelBanda *b = BandaDePagina(TRelTipoBanda::CabecalhoPagina)) {
                ImprimirEm(*FSecao->Corpo, *b, FSecao->X, FSecao->Largura);
                FMaiorY = std::max(FMaiorY, FY);
            }
        } else {
            if (TRelBanda *b = FRelatorio.Banda(TRelTipoBanda::CabecalhoPagina);
                b && (FNumeroPagina > 1 || b->ImprimirNaPrimeiraPagina()))
                ImprimirLarga(FPrincipal, *b);
            // The report's very first page, whatever the page set; FTituloNaPagina is noted
            // because a section may not reuse a page that shows the title.
            if (FNumeroPagina == 1)
                if (TRelBanda *b = FRelatorio.Banda(TRelTipoBanda::Titulo)) {
                    ImprimirLarga(FPrincipal, *b);
                    FTituloNaPagina = true;
                }
        }
        if (TRelBanda *b = BandaDePagina(TRelTipoBanda::CabecalhoColuna); b && b->Visivel()) {
            // Each column's header starts at the same height, and the flow begins below the
            // tallest.
            const double lTopo = FY;
            double lBase = lTopo;
            for (int c = 0; c < Colunas(); ++c) {
                FY = lTopo;
                ImprimirEm(FPrincipal, *b, lX + Pagina().PosicaoColuna(c), Pagina().LarguraDaColuna());
                lBase = std::max(lBase, FY);
            }
            FY = lBase;
        }
        FTopoColunas = FY;
        FTopoCorpo = FY;
        FMaiorY = FY;
        // Headers of the groups and sub-reports that go on from the previous page.
        const std::vector<TRepeticao> lRepetir = FRepeticoes;
        // Goes over a copy, since a header that holds sub-reports runs their bodies, and those add
        // to FRepeticoes and cut it back.
        for (const TRepeticao &r : lRepetir)
            ImprimirEm(*r.Corpo, *r.Banda, r.X, r.Largura);
        // The body's top moves below the repeated headers, so a page with nothing else on it still
        // counts as being at its top. FTopoColunas stays above them: the later columns do not
        // repeat these headers.
        FTopoCorpo = FY;
        FIniciandoPagina = false;
    }

    void FinalizarPagina()
    {
        // Kept before FecharLinha puts FColuna back to 0, because the column footers need the
        // column in which the flow ended.
        const int lColuna = FColuna;
        FecharLinha();
        const double lX = Pagina().MargemEsquerda();
        if (TRelBanda *b = BandaDePagina(TRelTipoBanda::RodapeColuna); b && b->Visivel()) {
            // Where the flow ended: rows across the columns end together; down the columns, those
            // before the last one used are full and those after it empty.
            const double lFimDoFluxo = FY;
            for (int c = 0; c < Colunas(); ++c) {
                // With three columns filled downwards and the flow ending in the second at 120, a
                // footer that follows the detail prints at FLimite in the first, at 120 in the
                // second and at FTopoColunas in the third.
                FY = !b->AposDetalhe() ? FLimite
                     : Atravessar()    ? lFimDoFluxo
                     : c < lColuna     ? FLimite
                     : c == lColuna    ? lFimDoFluxo
                                       : FTopoColunas;
                ImprimirEm(FPrincipal, *b, lX + Pagina().PosicaoColuna(c), Pagina().LarguraDaColuna(), true);
            }
        }
        if (RodapeNestaPagina()) {
            TRelBanda *b = BandaDePagina(TRelTipoBanda::RodapePagina);
            // Counted from the page's bottom edge, whatever height the flow reached. On a page 297
            // high with a margin of 10, a footer of 15 starts at 272.
            FY = FPagina->Tamanho.height() - Pagina().MargemBase() - b->Altura();
            if (FSecao)
                ImprimirEm(*FSecao->Corpo, *b, FSecao->X, FSecao->Largura, true);
            else
                ImprimirEm(FPrincipal, *b, lX, LarguraUtil(), true);
        }
        // The page joins the waiting ones first and goes out at once if no group is being kept
        // together.
        FPendentes.push_back(FPagina);
        PublicarPendentes(false);
    }

    // Lays the page under way out again from its top (nothing of the body has printed
    // on it yet), so it can open a new set of page numbers or a section.
    void RecomecarPagina()
    {
        // The export goes back to where the page began. Both numbers step back by one so that
        // IniciarPagina counts the same page again; the old page was never put among the waiting
        // ones and is dropped when FPagina is replaced.
        FDocumento.LinhasExportacao.resize(FExportadasNaPagina);
        FDocumento.TextosExportacao.resize(FExportadasNaPagina);
        --FNumeroPagina;
        --FNumeroNoConjunto;
        IniciarPagina();
    }

    // Nothing of the body has printed on the page under way (the title counts where asked).
    bool PaginaVazia(bool pTituloConta) const
    {
        // The height alone is not enough: a band of no height can draw and leave FY at the top, so
        // FConteudoNaPagina is asked as well.
        return NoTopo() && !FConteudoNaPagina && !(pTituloConta && FTituloNaPagina);
    }

    // A group that restarts the page numbers starts a new set on a page of its own; a page
    // nothing has printed on yet is laid out again as the set's first, unless it already is.
    void ReiniciarPaginas()
    {
        if (PaginaVazia(false)) {
            if (FNumeroNoConjunto == 1)
                return;
            FReiniciar = true;
            RecomecarPagina();
            return;
        }
        // Set before the break but read in IniciarPagina, so the footer of the page that closes
        // still shows the old numbering.
        FReiniciar = true;
        QuebrarPagina();
    }

    void PublicarPendentes(bool pTudo)
    {
        // An open checkpoint may still take back pages finished since, and a published page is out
        // of reach, so they wait. pTudo is for the end of the run.
        if (!FPontos.empty() && !pTudo)
            return;
        for (auto &p : FPendentes)
            FDocumento.Publicar(p);
        FPendentes.clear();
    }

    void QuebrarPagina()
    {
        FinalizarPagina();
        IniciarPagina();
    }

    // The top of the second column is not the page's top, so a band too tall for it still moves
    // on; only in the first column of a page is it made to print regardless.
    bool NoTopo() const { return FY <= FTopoCorpo + kFolga && FColuna == 0; }

    // Across-first columns: ends the row of cells under way.
    void FecharLinha()
    {
        // FY stays at the row's top while cells are placed side by side. Cells of 10, 14 and 12
        // move it down by 14, the tallest. A second call finds nothing open and moves nothing.
        if (FColuna > 0 || FAlturaLinha > 0) {
            FY += FAlturaLinha;
            FColuna = 0;
            FAlturaLinha = 0;
        }
        FMaiorY = std::max(FMaiorY, FY);
    }

    // Whether pAltura fits the flow where it stands; a band at the top always "fits".
    bool FaltaEspaco(double pAltura) const
    {
        // With FLimite at 267 and FY at 260, a band of 7 fits and one of 8 does not. At the top
        // the answer is no even for a band taller than the page, since a new page would give it no
        // more room and the breaks would not stop.
        return FY + pAltura > FLimite + kFolga && !NoTopo() && !FIniciandoPagina;
    }

    // Makes room for a band that does not fit: the next column or the next page.
    void AbrirEspaco()
    {
        // The next column serves only bands that flow in columns; the title and the summary,
        // printed with FFluxoEmColuna off, go to a new page. In the new column the body starts
        // right at FTopoColunas, as no group header is repeated there.
        if (!Atravessar() && FColuna < Colunas() - 1 && FFluxoEmColuna) {
            ++FColuna;
            FY = FTopoColunas;
            FTopoCorpo = FTopoColunas;
            return;
        }
        QuebrarPagina();
    }

    // ---- Bands ---------------------------------------------------------------------

    QString TextoDoItem(TRelItemDados &pItem, const TItemExec &e, Variant *pValor)
    {
        // pValor receives the value before formatting, for the export, and may be null when nobody
        // needs it.
        if (e.Expressao) {
            const Variant v = e.Expressao->Avaliar(*this);
            if (pValor)
                *pValor = v;
            return TRelAritmetica::Formatar(pItem.Formato(), v);
        }
        if (e.Campo) {
            if (pValor)
                *pValor = e.Campo->AsVariant();
            // Without a format of the item's own the field shows its display text; with one, the
            // format is applied to the raw value.
            if (pItem.Formato().isEmpty())
                return e.Campo->DisplayText();
            return TRelAritmetica::Formatar(pItem.Formato(), e.Campo->AsVariant());
        }
        if (pValor)
            *pValor = Variant(pItem.Texto());
        return pItem.Texto();
    }

    void RegiaoAoProjeto(TRelItem *pRegiao)
    {
        // Handlers may move a region at each print. Without this return to the design the moves
        // would add up from one row to the next.
        const TItemExec &e = FItens[pRegiao];
        pRegiao->SetX(e.PosicaoProjeto.x());
        pRegiao->SetY(e.PosicaoProjeto.y());
        pRegiao->SetVisivel(e.VisivelProjeto);
    }

    // After the run the layout is as designed again, whatever the handlers did.
    void RegioesAoProjeto()
    {
        for (TRelItem *r : FRegioes)
            RegiaoAoProjeto(r);
    }

    // Whether the item's regions show it, and how far they moved it.
    bool PelasRegioes(const TItemExec &e, double &pDx, double &pDy)
    {
        // Climbs from the item's region to those around it and adds their moves: an inner region
        // moved down by 2 inside one moved down by 5 puts the item 7 lower. One hidden region on
        // the way hides the item, and the distances are then of no use.
        pDx = pDy = 0;
        for (TRelRegiao *r = e.Regiao; r;) {
            const TItemExec &er = FItens[r];
            if (!r->Visivel())
                return false;
            pDx += r->X() - er.PosicaoProjeto.x();
            pDy += r->Y() - er.PosicaoProjeto.y();
            r = er.Regiao;
        }
        return true;
    }

    TBandaPronta PrepararConteudo(TCorpoExec &c, TRelBanda &b)
    {
        Q_UNUSED(c);
        TBandaPronta p;
        // Runs the items' handlers, evaluates and measures, but draws nothing. A band that changes
        // page is prepared a second time, so a BeforePrint or OnGetText of an item can run twice
        // for one printed band and must bear it.
        p.Altura = b.Altura();
        const bool lRegioes = FBandasComRegioes.count(&b) > 0;
        if (lRegioes) {
            // Each print starts from the layout; the regions' handlers run before their items'.
            for (int i = 0; i < b.QuantidadeItens(); ++i)
                if (FItens[b.Item(i)].Tipo == TTipoItem::Regiao)
                    RegiaoAoProjeto(b.Item(i));
            for (int i = 0; i < b.QuantidadeItens(); ++i)
                if (TRelItem *r = b.Item(i); FItens[r].Tipo == TTipoItem::Regiao && r->BeforePrint)
                    r->BeforePrint(r);
        }
        for (int i = 0; i < b.QuantidadeItens(); ++i) {
            TRelItem *lItem = b.Item(i);
            const TItemExec &e = FItens[lItem];
            if (e.Tipo == TTipoItem::Regiao)
                continue;
            double lDx = 0, lDy = 0;
            if (lRegioes && !PelasRegioes(e, lDx, lDy))
                continue;
            // The handler comes before the visibility test, as it may show or hide its item. Items
            // in a hidden region were passed over already, and their handlers do not run.
            if (lItem->BeforePrint)
                lItem->BeforePrint(lItem);
            if (!lItem->Visivel())
                continue;
            if (e.Tipo == TTipoItem::Subrelatorio) {
                // Not run here but in ImprimirEm, once the band has its place on a page.
                p.Subrelatorios.push_back({static_cast<TRelSubRelatorio *>(lItem), lDx, lDy});
                continue;
            }
            TItemPronto ip;
            ip.Item = lItem;
            ip.Altura = lItem->Altura();
            ip.Dx = lDx;
            ip.Dy = lDy;
            // A region moved down takes its items with it: the band grows to hold them.
            if (lDy > 0)
                p.Altura = std::max(p.Altura, lItem->Y() + lDy + lItem->Altura());
            switch (e.Tipo) {
            case TTipoItem::Texto: {
                auto *t = static_cast<TRelTexto *>(lItem);
                QString lTexto = TextoDoItem(*t, e, &ip.ValorExportado);
                // The handler changes the shown text, not ValorExportado: a number or a date is
                // still exported with its own value in the typed row, while the text row takes the
                // handler's version.
                if (t->OnGetText)
                    t->OnGetText(t, lTexto);
                ip.TextoExportado = lTexto;
                ip.TotalPaginas = lTexto.contains(kRelMarcaTotalPaginas);
                // A turned text runs along the box's height, so that is the length its line has to
                // fit.
                const double lLargura =
                    (t->Rotacao() == 0 ? t->Largura() : t->Altura()) - 2 * t->Margem();
                if (ip.TotalPaginas) {
                    // Measured with a stand-in, as the count is not known yet; never wrapped.
                    for (const QString &l : lTexto.split(QLatin1Char('\n')))
                        ip.Linhas.push_back(
                            {l, e.Metrica->Largura(QString(l).replace(kRelMarcaTotalPaginas, QStringLiteral("99"))), 0});
                } else {
                    ip.Linhas = TRelMedidas::Quebrar(*e.Metrica, lTexto, lLargura, t->QuebraLinha(),
                                        t->Alinhamento() == TRelAlinhamento::Justificado);
                }
                if (t->Esticar()) {
                    // Four lines of 5 with a margin of 1 need 22. The box never gets smaller than
                    // designed, even for an empty text.
                    const double lConteudo = ip.Linhas.size() * e.Metrica->AlturaLinha() + 2 * t->Margem();
                    ip.Altura = std::max(lItem->Altura(), lConteudo);
                    // The space the layout leaves below the item is kept. In a band 10 high with
                    // an item at 2 and 5 high, 3 remain below; grown to 22, the item makes the
                    // band 2 + 22 + 3 = 27.
                    p.Altura = std::max(p.Altura, lItem->Y() + lDy + ip.Altura +
                                                      std::max(0.0, b.Altura() - lItem->Y() - lItem->Altura()));
                }
                break;
            }
            case TTipoItem::Imagem:
                if (e.Campo) {
                    // A Null or empty field leaves the image null, and EmitirImagem then draws
                    // nothing.
                    const QByteArray lBytes = e.Campo->IsNull() ? QByteArray() : e.Campo->AsBytes();
                    if (!lBytes.isEmpty())
                        ip.Imagem = QImage::fromData(lBytes);
                } else {
                    ip.Imagem = static_cast<TRelImagem *>(lItem)->ImagemFixa();
                }
                break;
            case TTipoItem::CodigoBarras: {
                auto *cb = static_cast<TRelCodigoBarras *>(lItem);
                ip.TextoSimbolo = TextoDoItem(*cb, e, &ip.ValorExportado);
                ip.TextoExportado = ip.TextoSimbolo;
                ip.Simbolo = Simbolo(cb->Simbologia(), ip.TextoSimbolo, cb->DigitoVerificador(), cb->Rotacao());
                break;
            }
            case TTipoItem::QRCode: {
                auto *qr = static_cast<TRelQRCode *>(lItem);
                ip.TextoSimbolo = TextoDoItem(*qr, e, &ip.ValorExportado);
                ip.TextoExportado = ip.TextoSimbolo;
                ip.Simbolo = SimboloQR(ip.TextoSimbolo, qr->Correcao());
                break;
            }
            default: break;
            }
            p.Itens.push_back(std::move(ip));
        }
        // Only now is the band's final height known. A text that stretches with its band gains
        // what the band gained: with a band grown from 10 to 27, a text 5 high becomes 22, so
        // borders side by side still end together.
        const double lCresce = p.Altura - b.Altura();
        if (lCresce > kFolga)
            for (TItemPronto &ip : p.Itens)
                if (FItens[ip.Item].Tipo == TTipoItem::Texto && static_cast<TRelTexto *>(ip.Item)->EsticarComBanda())
                    ip.Altura = std::max(ip.Altura, ip.Item->Altura() + lCresce);
        return p;
    }

    using TSimbolo = std::shared_ptr<const TRelSimbolo>;

    // Symbols repeat (a document number on every line): each data encodes once.
    TSimbolo SimboloEmCache(const QString &pChave, const std::function<TRelSimbolo()> &pCodificar)
    {
        auto it = FCacheSimbolos.find(pChave);
        if (it == FCacheSimbolos.end()) {
            // A limit on memory: past it the whole cache goes and fills again. Pages hold the
            // symbols they use through shared pointers, so clearing here takes nothing from them.
            if (FCacheSimbolos.size() > 4096)
                FCacheSimbolos.clear();
            it = FCacheSimbolos.emplace(pChave, std::make_shared<const TRelSimbolo>(pCodificar())).first;
        }
        return it->second;
    }

    TSimbolo Simbolo(TRelSimbologia pTipo, const QString &pDados, bool pDigito, int pRotacao)
    {
        // The key's first character tells symbology, check digit and turn apart, so equal data
        // with other settings does not share a symbol. Symbology 1 with a digit, turned 90, gives
        // (1 * 2 + 1) * 4 + 1 = 13 past 'a'.
        const QChar lTipo(u'a' + (int(pTipo) * 2 + (pDigito ? 1 : 0)) * 4 + pRotacao / 90);
        return SimboloEmCache(lTipo + pDados, [&] {
            return TRelCodigoBarras::Girar(TRelCodigoBarras::Codificar(pTipo, pDados, pDigito), pRotacao);
        });
    }

    TSimbolo SimboloQR(const QString &pDados, TRelCorrecaoQR pCorrecao)
    {
        // QR has four correction levels, so these marks end at 'T' at most, before the 'a' where
        // those of the bar codes begin.
        const QChar lTipo(u'Q' + int(pCorrecao));
        return SimboloEmCache(lTipo + pDados, [&] { return TRelQRCode::Codificar(pDados, pCorrecao); });
    }

    // ---- Drawing into the page -----------------------------------------------------

    TRelComando &Novo(TRelComando::TTipo pTipo)
    {
        // The reference answered points into a vector and holds only until the next command is
        // added, so a caller fills one command before asking for another.
        FPagina->Comandos.emplace_back();
        FPagina->Comandos.back().Tipo = pTipo;
        return FPagina->Comandos.back();
    }

    void Retangulo(const QRectF &r, const QColor &pContorno, double pEspessura, const QColor &pFundo,
                   TRelComando::TTipo pTipo = TRelComando::Retangulo, double pRaio = 0, quint8 pEstilo = 0)
    {
        TRelComando &c = Novo(pTipo);
        c.Ret = r;
        // An invalid colour stands for no outline or no fill: it becomes 0, and the outline's
        // width goes to 0 with it.
        c.Cor = pContorno.isValid() ? pContorno.rgba() : 0;
        c.Espessura = float(pContorno.isValid() ? pEspessura : 0);
        c.Fundo = pFundo.isValid() ? pFundo.rgba() : 0;
        c.Raio = float(pRaio);
        c.EstiloLinha = pEstilo;
    }

    void Linha(QPointF a, QPointF b, const QColor &pCor, double pEspessura, quint8 pEstilo = 0)
    {
        TRelComando &c = Novo(TRelComando::Linha);
        // The rectangle carries the line's two ends as given. An inverse diagonal runs from the
        // bottom left to the top right, so its height is negative, and normalising it would turn
        // it into the other diagonal.
        c.Ret = QRectF(a, b);
        c.Cor = pCor.rgba();
        c.Espessura = float(pEspessura);
        c.EstiloLinha = pEstilo;
    }

    // The page's index of a font, found once per page and metrics.
    int IndiceFonte(const QFont &pFonte, const TRelMetrica &pMetrica)
    {
        // Each page has its own list of fonts, so the indices found for one page mean nothing on
        // another.
        if (FFontesDaPagina != FPagina.get()) {
            FFontesDaPagina = FPagina.get();
            FIndicesFonte.clear();
        }
        const auto it = FIndicesFonte.find(&pMetrica);
        if (it != FIndicesFonte.end())
            return it->second;
        const int i = FPagina->IndiceFonte(pFonte);
        FIndicesFonte.emplace(&pMetrica, i);
        return i;
    }

    void TextoEm(const QRectF &pCaixa, const QFont &pFonte, const TRelMetrica &pMetrica, const QColor &pCor,
                 const std::vector<TLinhaTexto> &pLinhas, TRelAlinhamento pAlinhamento, TRelAlinhamentoVertical pVertical,
                 bool pTotalPaginas, bool pRecortarAltura, int pRotacao = 0)
    {
        if (pRotacao != 0) {
            TextoGirado(pCaixa, pFonte, pMetrica, pCor, pLinhas, pAlinhamento, pVertical, pRotacao);
            return;
        }
        const int lFonte = IndiceFonte(pFonte, pMetrica);
        const double lh = pMetrica.AlturaLinha();
        const double lAscendente = pMetrica.Ascendente();
        const double lConteudo = pLinhas.size() * lh;
        // In a box 20 high, two lines of 5 start 5 lower when centred and 10 lower at the base.
        // Content taller than its box makes the difference negative and starts above the box's
        // top.
        double lTopo = pCaixa.top();
        if (pVertical == TRelAlinhamentoVertical::Centro)
            lTopo += (pCaixa.height() - lConteudo) / 2;
        else if (pVertical == TRelAlinhamentoVertical::Base)
            lTopo += pCaixa.height() - lConteudo;
        for (size_t i = 0; i < pLinhas.size(); ++i) {
            const TLinhaTexto &l = pLinhas[i];
            const double lLinhaTopo = lTopo + i * lh;
            // A box that does not grow shows the lines that fit it (always the first).
            if (pRecortarAltura && i > 0 && lLinhaTopo + lh > pCaixa.bottom() + kFolga)
                break;
            // An empty line draws nothing but keeps its height, since each line's place comes from
            // its index.
            if (l.Texto.isEmpty())
                continue;
            TRelComando &c = Novo(TRelComando::Texto);
            c.Ret = pCaixa;
            c.Conteudo = l.Texto;
            c.Fonte = qint16(lFonte);
            c.Cor = pCor.rgba();
            c.Alinhamento = pAlinhamento;
            c.TotalPaginas = pTotalPaginas;
            c.EspacoPalavra = float(l.EspacoPalavra);
            double x = pCaixa.left();
            if (pAlinhamento == TRelAlinhamento::Direita)
                x = pCaixa.right() - l.Largura;
            else if (pAlinhamento == TRelAlinhamento::Centro)
                x = pCaixa.left() + (pCaixa.width() - l.Largura) / 2;
            // The origin is the start of the baseline, not the line's top, hence the ascent. Each
            // line becomes a command of its own with its place already worked out.
            c.Origem = QPointF(x, lLinhaTopo + lAscendente);
            // Clipping is asked only for a line wider than its box, such as an unwrapped text.
            c.Recortar = l.Largura > pCaixa.width() + kFolga;
        }
    }

    // One line turned a quarter: laid out in the box as seen turned (its height the width),
    // then placed back on the page; the painter turns it about its baseline's start.
    void TextoGirado(const QRectF &pCaixa, const QFont &pFonte, const TRelMetrica &pMetrica, const QColor &pCor,
                     const std::vector<TLinhaTexto> &pLinhas, TRelAlinhamento pAlinhamento,
                     TRelAlinhamentoVertical pVertical, int pRotacao)
    {
        // A turned text prints its first line only; further lines are not drawn.
        if (pLinhas.empty() || pLinhas.front().Texto.isEmpty())
            return;
        const TLinhaTexto &l = pLinhas.front();
        const double lComprimento = pCaixa.height(), lEspessura = pCaixa.width();
        double u = 0;  // along the line
        if (pAlinhamento == TRelAlinhamento::Direita)
            u = lComprimento - l.Largura;
        else if (pAlinhamento == TRelAlinhamento::Centro)
            u = (lComprimento - l.Largura) / 2;
        double v = pMetrica.Ascendente();  // across it, from the line's top side
        if (pVertical == TRelAlinhamentoVertical::Centro)
            v += (lEspessura - pMetrica.AlturaLinha()) / 2;
        else if (pVertical == TRelAlinhamentoVertical::Base)
            v += lEspessura - pMetrica.AlturaLinha();
        TRelComando &c = Novo(TRelComando::Texto);
        c.Ret = pCaixa;
        c.Conteudo = l.Texto;
        c.Fonte = qint16(IndiceFonte(pFonte, pMetrica));
        c.Cor = pCor.rgba();
        c.Alinhamento = pAlinhamento;
        c.Rotacao = qint16(pRotacao);
        // Upwards the line's top side is the box's left; downwards, its right.
        c.Origem = pRotacao == 90 ? QPointF(pCaixa.left() + v, pCaixa.bottom() - u)
                                  : QPointF(pCaixa.right() - v, pCaixa.top() + u);
    }

    void EmitirTexto(const TItemPronto &ip, double x, double y)
    {
        auto *t = static_cast<TRelTexto *>(ip.Item);
        // The height comes from the measured item and not from the layout, so background and
        // borders follow a stretched text. The background is drawn first and the borders last, to
        // lie on top.
        const QRectF lCaixa(x + t->X(), y + t->Y(), t->Largura(), ip.Altura);
        if (t->Fundo().isValid())
            Retangulo(lCaixa, QColor(), 0, t->Fundo());
        const QRectF lConteudo = lCaixa.adjusted(t->Margem(), t->Margem(), -t->Margem(), -t->Margem());
        const TItemExec &e = FItens[ip.Item];
        TextoEm(lConteudo, e.Fonte, *e.Metrica, t->Fonte().Cor, ip.Linhas, t->Alinhamento(), t->AlinhamentoVertical(),
                ip.TotalPaginas, true, t->Rotacao());
        const quint8 lBordas = t->Bordas();
        if (lBordas) {
            const QColor &c = t->CorBorda();
            const double w = t->EspessuraBorda();
            if (lBordas & RelLadoTopo)
                Linha(lCaixa.topLeft(), lCaixa.topRight(), c, w);
            if (lBordas & RelLadoBase)
                Linha(lCaixa.bottomLeft(), lCaixa.bottomRight(), c, w);
            if (lBordas & RelLadoEsquerda)
                Linha(lCaixa.topLeft(), lCaixa.bottomLeft(), c, w);
            if (lBordas & RelLadoDireita)
                Linha(lCaixa.topRight(), lCaixa.bottomRight(), c, w);
        }
    }

    void EmitirForma(TRelForma &f, double x, double y)
    {
        const QRectF r(x + f.X(), y + f.Y(), f.Largura(), f.Altura());
        // A width of 0 means no outline for the closed shapes, which can still be filled. The line
        // shapes take their colour directly, with no such test.
        const QColor lContorno = f.Espessura() > 0 ? f.CorLinha() : QColor();
        const quint8 lEstilo = quint8(f.EstiloLinha());
        switch (f.Forma()) {
        case TRelTipoForma::Retangulo: Retangulo(r, lContorno, f.Espessura(), f.Preenchimento(), TRelComando::Retangulo, 0, lEstilo); break;
        case TRelTipoForma::RetanguloArredondado:
            Retangulo(r, lContorno, f.Espessura(), f.Preenchimento(), TRelComando::RetanguloArredondado, f.Raio(), lEstilo);
            break;
        case TRelTipoForma::Elipse: Retangulo(r, lContorno, f.Espessura(), f.Preenchimento(), TRelComando::Elipse, 0, lEstilo); break;
        case TRelTipoForma::LinhaHorizontal: Linha(r.topLeft(), r.topRight(), f.CorLinha(), f.Espessura(), lEstilo); break;
        case TRelTipoForma::LinhaVertical: Linha(r.topLeft(), r.bottomLeft(), f.CorLinha(), f.Espessura(), lEstilo); break;
        case TRelTipoForma::LinhaDiagonal: Linha(r.topLeft(), r.bottomRight(), f.CorLinha(), f.Espessura(), lEstilo); break;
        case TRelTipoForma::LinhaDiagonalInversa: Linha(r.bottomLeft(), r.topRight(), f.CorLinha(), f.Espessura(), lEstilo); break;
        }
    }

    void EmitirImagem(const TItemPronto &ip, double x, double y)
    {
        if (ip.Imagem.isNull())
            return;
        auto *im = static_cast<TRelImagem *>(ip.Item);
        const QRectF lCaixa(x + im->X(), y + im->Y(), im->Largura(), im->Altura());
        QRectF lDestino = lCaixa;
        // Esticar fills the box and ignores the proportions; the other settings first need a size
        // to scale or keep.
        if (im->Ajuste() != TRelAjusteImagem::Esticar) {
            QSizeF lTamanho;
            if (im->Ajuste() == TRelAjusteImagem::Original) {
                // An image that does not state its resolution counts as 96 dots per inch, which is
                // 96 / 0.0254 dots per metre: 378 pixels then measure about 100 mm.
                const double lDpmX = ip.Imagem.dotsPerMeterX() > 0 ? ip.Imagem.dotsPerMeterX() : 96 / 0.0254;
                const double lDpmY = ip.Imagem.dotsPerMeterY() > 0 ? ip.Imagem.dotsPerMeterY() : 96 / 0.0254;
                lTamanho = QSizeF(ip.Imagem.width() / lDpmX * 1000, ip.Imagem.height() / lDpmY * 1000);
            } else {
                // For Proporcional the pixels can stand in for a size, since only their ratio
                // survives the scaling below.
                lTamanho = QSizeF(ip.Imagem.size());
            }
            // Proporcional also enlarges, while an original size is touched only when it overflows
            // the box. An image of 800 by 400 in a box of 40 by 40 becomes 40 by 20.
            if (im->Ajuste() == TRelAjusteImagem::Proporcional || lTamanho.width() > lCaixa.width() ||
                lTamanho.height() > lCaixa.height())
                lTamanho.scale(lCaixa.size(), Qt::KeepAspectRatio);
            lDestino = QRectF(lCaixa.topLeft(), lTamanho);
            if (im->Centralizar())
                lDestino.moveCenter(lCaixa.center());
        }
        TRelComando &c = Novo(TRelComando::Imagem);
        c.Ret = lDestino;
        // An image already on the page is used again by its index. Copies of one QImage share
        // their key, so a fixed logo is stored once per page, while bytes decoded again for
        // another row give a new key.
        const qint64 lChave = ip.Imagem.cacheKey();
        auto it = std::find_if(FPagina->Imagens.begin(), FPagina->Imagens.end(),
                               [&](const QImage &i) { return i.cacheKey() == lChave; });
        c.Indice = it != FPagina->Imagens.end() ? int(it - FPagina->Imagens.begin()) : int(FPagina->Imagens.size());
        if (it == FPagina->Imagens.end())
            FPagina->Imagens.push_back(ip.Imagem);
    }

    void EmitirErroSimbolo(const QRectF &pCaixa, const TItemPronto &ip)
    {
        // A value that cannot be encoded does not stop the report: the document receives a warning
        // and the code's place shows the text in red.
        FDocumento.Avisar(QStringLiteral("Código \"%1\" não impresso (%2): %3")
                              .arg(ip.Item->Nome(), ip.TextoSimbolo, ip.Simbolo->Erro));
        static const QFont kFonte = [] {
            TRelFonte f;
            f.Tamanho = 6;
            return f.QFonte();
        }();
        const TRelMetrica &m = TRelMetrica::De(kFonte);
        const QString lTexto = QStringLiteral("Código inválido: ") + ip.TextoSimbolo;
        TextoEm(pCaixa, kFonte, m, Qt::red, {{lTexto, m.Largura(lTexto), 0}}, TRelAlinhamento::Esquerda,
                TRelAlinhamentoVertical::Centro, false, true);
    }

    void Modulos(const QRectF &pDestino, const TSimbolo &s)
    {
        TRelComando &c = Novo(TRelComando::Modulos);
        c.Ret = pDestino;
        // Compares pointers and not contents; this finds repeats because SimboloEmCache gives
        // equal data the same symbol. The index is taken before the push, where the new symbol
        // will land.
        const auto it = std::find(FPagina->Simbolos.begin(), FPagina->Simbolos.end(), s);
        c.Indice = int(it - FPagina->Simbolos.begin());
        if (it == FPagina->Simbolos.end())
            FPagina->Simbolos.push_back(s);
    }

    void EmitirCodigoBarras(const TItemPronto &ip, double x, double y)
    {
        auto *cb = static_cast<TRelCodigoBarras *>(ip.Item);
        const QRectF lCaixa(x + cb->X(), y + cb->Y(), cb->Largura(), cb->Altura());
        // Tested before validity, so that an empty field prints nothing instead of an error.
        if (ip.TextoSimbolo.isEmpty())
            return;
        if (!ip.Simbolo->Valido()) {
            EmitirErroSimbolo(lCaixa, ip);
            return;
        }
        const TItemExec &e = FItens[ip.Item];
        if (cb->Rotacao() != 0) {
            // A turned code goes without its readable text; MostrarTexto is not looked at on this
            // path.
            EmitirCodigoGirado(*cb, lCaixa, ip.Simbolo);
            return;
        }
        // The readable text takes its line from the bottom of the box and the bars keep the rest.
        const double lAlturaTexto = cb->MostrarTexto() ? e.Metrica->AlturaLinha() : 0;
        // The bar's width is the wanted one unless the symbol would overflow. With 200 modules at
        // 0.254 it needs 50.8; in a box of 40 each module shrinks to 0.2. A symbol smaller than
        // its box is not enlarged.
        double lModulo = cb->BarraFina() > 0 ? cb->BarraFina() : 0.254;
        if (ip.Simbolo->Largura * lModulo > lCaixa.width())
            lModulo = lCaixa.width() / ip.Simbolo->Largura;
        const double lLargura = ip.Simbolo->Largura * lModulo;
        double lEsquerda = lCaixa.left();
        if (cb->Alinhamento() == TRelAlinhamento::Direita)
            lEsquerda = lCaixa.right() - lLargura;
        else if (cb->Alinhamento() == TRelAlinhamento::Centro)
            lEsquerda = lCaixa.left() + (lCaixa.width() - lLargura) / 2;
        Modulos(QRectF(lEsquerda, lCaixa.top(), lLargura, std::max(0.0, lCaixa.height() - lAlturaTexto)), ip.Simbolo);
        if (cb->MostrarTexto()) {
            const QRectF lTexto(lEsquerda, lCaixa.bottom() - lAlturaTexto, lLargura, lAlturaTexto);
            TextoEm(lTexto, e.Fonte, *e.Metrica, cb->Fonte().Cor, {{ip.TextoSimbolo, e.Metrica->Largura(ip.TextoSimbolo), 0}},
                    TRelAlinhamento::Centro, TRelAlinhamentoVertical::Topo, false, false);
        }
    }

    // A turned symbol: its length runs along the box's height (90, 270) or width (180), the
    // bars across the rest; alignment counts from where reading starts.
    void EmitirCodigoGirado(const TRelCodigoBarras &cb, const QRectF &pCaixa, const TSimbolo &s)
    {
        const bool lDeitado = cb.Rotacao() == 90 || cb.Rotacao() == 270;
        // The symbol arrives already turned from Simbolo, so for 90 and 270 its length is counted
        // in its height.
        const double lModulos = lDeitado ? s->Altura : s->Largura;
        const double lEspaco = lDeitado ? pCaixa.height() : pCaixa.width();
        double lModulo = cb.BarraFina() > 0 ? cb.BarraFina() : 0.254;
        if (lModulos * lModulo > lEspaco)
            lModulo = lEspaco / lModulos;
        const double lComprimento = lModulos * lModulo;
        double lRecuo = 0;
        if (cb.Alinhamento() == TRelAlinhamento::Direita)
            lRecuo = lEspaco - lComprimento;
        else if (cb.Alinhamento() == TRelAlinhamento::Centro)
            lRecuo = (lEspaco - lComprimento) / 2;
        switch (cb.Rotacao()) {
        // Turned 90, reading starts at the bottom, so the indent counts upwards from there. A
        // symbol 30 long aligned to the right in a box 50 high has an indent of 20 and occupies
        // the top 30.
        case 90: Modulos(QRectF(pCaixa.left(), pCaixa.bottom() - lRecuo - lComprimento, pCaixa.width(), lComprimento), s); break;
        case 180: Modulos(QRectF(pCaixa.right() - lRecuo - lComprimento, pCaixa.top(), lComprimento, pCaixa.height()), s); break;
        default: Modulos(QRectF(pCaixa.left(), pCaixa.top() + lRecuo, pCaixa.width(), lComprimento), s); break;
        }
    }

    void EmitirQRCode(const TItemPronto &ip, double x, double y)
    {
        auto *qr = static_cast<TRelQRCode *>(ip.Item);
        const QRectF lCaixa(x + qr->X(), y + qr->Y(), qr->Largura(), qr->Altura());
        if (ip.TextoSimbolo.isEmpty())
            return;
        if (!ip.Simbolo->Valido()) {
            EmitirErroSimbolo(lCaixa, ip);
            return;
        }
        const double lLado = std::min(lCaixa.width(), lCaixa.height());
        // The margin is counted in modules and on both sides. A symbol of 25 modules with a margin
        // of 4 divides a side of 33 mm into 33 modules of 1 mm, and prints 25 mm wide in the
        // middle of the box.
        const double lModulo = lLado / (ip.Simbolo->Largura + 2 * qr->Margem());
        QRectF lDestino(0, 0, ip.Simbolo->Largura * lModulo, ip.Simbolo->Altura * lModulo);
        lDestino.moveCenter(lCaixa.center());
        Modulos(lDestino, ip.Simbolo);
    }

    // An item at its place in a band whose top left corner is at (x, y), its regions' moves applied.
    void EmitirItem(const TItemPronto &ip, double x, double y)
    {
        // The moves shift the corner the item is placed from, and the drawing methods add the
        // item's own designed position to it.
        x += ip.Dx;
        y += ip.Dy;
        switch (FItens[ip.Item].Tipo) {
        case TTipoItem::Texto: EmitirTexto(ip, x, y); break;
        case TTipoItem::Forma: EmitirForma(*static_cast<TRelForma *>(ip.Item), x, y); break;
        case TTipoItem::Imagem: EmitirImagem(ip, x, y); break;
        case TTipoItem::CodigoBarras: EmitirCodigoBarras(ip, x, y); break;
        case TTipoItem::QRCode: EmitirQRCode(ip, x, y); break;
        default: break;
        }
    }

    void Emitir(const TBandaPronta &p, TRelBanda &b, double x, double y, double pLargura, const QColor &pFundo)
    {
        // The background goes first, as later commands paint over earlier ones.
        if (pFundo.isValid())
            Retangulo(QRectF(x, y, pLargura, p.Altura), QColor(), 0, pFundo);
        for (const TItemPronto &ip : p.Itens)
            EmitirItem(ip, x, y);
        Exportar(p, b);
    }

    void Exportar(const TBandaPronta &p, TRelBanda &b)
    {
        Q_UNUSED(b);
        // Without exported fields no rows are built, which spares the work for each band.
        if (FColunaExportada.empty())
            return;
        std::vector<Variant> lLinha;
        QStringList lTextos;
        for (const TItemPronto &ip : p.Itens) {
            const auto it = FColunaExportada.find(ip.Item);
            if (it == FColunaExportada.end())
                continue;
            // The row is created at the band's first exported item, so bands without one add no
            // row. Fields whose items are not in this band stay Null, and empty in the text row.
            if (lLinha.empty()) {
                lLinha.assign(size_t(FDocumento.CamposExportacao.size()), Variant::Null());
                for (int i = 0; i < FDocumento.CamposExportacao.size(); ++i)
                    lTextos << QString();
            }
            // Numbers and dates keep their type in the export; anything else goes as the text
            // shown. A text with the page count's mark is never typed, and in the text row the
            // mark is taken out.
            const bool lTipado = !ip.TotalPaginas && !ip.ValorExportado.IsEmpty() &&
                                 (VarIsNumeric(ip.ValorExportado) || ip.ValorExportado.VarType() == varDate);
            lLinha[size_t(it->second)] = lTipado ? ip.ValorExportado : Variant(ip.TextoExportado);
            lTextos[it->second] = QString(ip.TextoExportado).replace(kRelMarcaTotalPaginas, QString());
        }
        if (!lLinha.empty()) {
            // Both lists grow by one together: they are cut back elsewhere to one common length.
            FDocumento.LinhasExportacao.push_back(std::move(lLinha));
            FDocumento.TextosExportacao.push_back(lTextos);
        }
    }

    // Prints a band at x with the given width, in the flow: it goes to the next
    // column or page when it does not fit. pFixa: at FY as it stands (footers).
    void ImprimirEm(TCorpoExec &c, TRelBanda &b, double x, double pLargura, bool pFixa = false,
                    const QColor &pFundo = QColor(), const std::vector<TAcumulador> *pAntesDaLinha = nullptr)
    {
        // The handler runs before the visibility test, so it can decide whether this print of the
        // band happens.
        if (b.BeforePrint)
            b.BeforePrint(&b);
        if (!b.Visivel())
            return;
        // Skipped at the top of a page, where the break would leave an empty page behind.
        if (b.NovaPagina() && !pFixa && !NoTopo() && !FIniciandoPagina)
            QuebrarPagina();
        TBandaPronta p = PrepararConteudo(c, b);
        // Only a band with a stretched text of several lines can be cut, and one with sub-reports
        // is not: those find their own way across pages.
        const bool lDivisivel = !pFixa && p.Subrelatorios.empty() && TemTextoEsticado(p);
        // A band longer than a page will be cut anyway: it starts where it stands
        // when its designed height fits there, rather than leaving the page empty.
        const bool lDividirAqui =
            lDivisivel && p.Altura > FLimite - FTopoCorpo + kFolga && FY + b.Altura() <= FLimite + kFolga;
        if (!pFixa && FaltaEspaco(p.Altura) && !lDividirAqui) {
            // The footer about to print must not count this row, and the band's
            // texts must see the new page and its totals.
            if (pAntesDaLinha)
                RestaurarPagina(c, *pAntesDaLinha);
            // An example with a page total of 100 and a row of 20: the row was counted first,
            // giving 120. The total goes back to 100, the closing page's footer prints 100, the
            // new page starts empty, and counting the row again gives 20. After a mere column
            // change it returns to 120.
            AbrirEspaco();
            if (pAntesDaLinha)
                AcumularLinha(c, true);
            // Prepared again because a text may show the page's number or its totals, which have
            // just changed, and so may its height.
            p = PrepararConteudo(c, b);
            // A column break in down-first columns moves the band's x.
            x = XDaColuna(x, c);
        }
        // Read after any break, so that it is the band's place on the page it really prints on.
        double lTopo = FY;
        const int lPaginaDaBanda = FNumeroPagina;
        if (lDivisivel && FY + p.Altura > FLimite + kFolga)
            lTopo = EmitirEmPartes(c, p, b, x, pLargura, pFundo);
        else
            Emitir(p, b, x, lTopo, pLargura, pFundo);
        // Only what draws counts: a band of sub-reports alone leaves the page to them.
        if (!pFixa && !FIniciandoPagina && (!p.Itens.empty() || pFundo.isValid()))
            FConteudoNaPagina = true;
        // For a band printed in parts lTopo may lie above the page, and the sum still gives the
        // end of its last part.
        double lFim = lTopo + p.Altura;
        for (const TSubrelatorioPronto &sp : p.Subrelatorios) {
            TRelSubRelatorio *s = sp.Subrelatorio;
            if (s->Secao()) {
                ExecutarSecao(*FSubcorpos[s], x + sp.Dx + s->X(), s->Largura());
                // The section left a fresh page behind it, so the old end of the band no longer
                // applies.
                lFim = FY;
                continue;
            }
            // Below its box the band keeps the space the layout gives it.
            const double lAbaixo = std::max(0.0, b.Altura() - s->Y() - s->Altura());
            // A sub-report before this one may have moved to a new page. The designed position
            // then has no meaning, and this one starts where the flow stands.
            const bool lMesmaPagina = FNumeroPagina == lPaginaDaBanda;
            if (lMesmaPagina)
                FY = lTopo + sp.Dy + s->Y();
            const double lInicio = FY;
            ExecutarCorpo(*FSubcorpos[s], x + sp.Dx + s->X(), s->Largura(), false);
            FecharLinha();
            // On a new page the band's end is simply below the sub-report. On the same page it is
            // the lower of the two ends, and a sub-report that printed nothing adds nothing: a
            // band 30 high with a box at 10 and 15 high keeps 5 below it, so rows ending at 80 end
            // the band at 85.
            if (FNumeroPagina != lPaginaDaBanda)
                lFim = FY + lAbaixo;
            else if (FY > lInicio)
                lFim = std::max(lFim, FY + lAbaixo);
        }
        // A fixed band leaves the flow where it was; FinalizarPagina sets the height for each
        // footer itself.
        if (!pFixa)
            FY = lFim;
        FMaiorY = std::max(FMaiorY, FY);
    }

    // ---- Bands longer than a page ---------------------------------------------------

    bool Esticado(const TItemPronto &ip) const
    {
        // A text of one line counts as a whole item here, as there is nowhere to cut it.
        return FItens.at(ip.Item).Tipo == TTipoItem::Texto && static_cast<TRelTexto *>(ip.Item)->Esticar() &&
               ip.Linhas.size() > 1;
    }

    bool TemTextoEsticado(const TBandaPronta &p) const
    {
        return std::any_of(p.Itens.begin(), p.Itens.end(), [this](const TItemPronto &ip) { return Esticado(ip); });
    }

    // Top of line i of a stretched text, in band millimetres.
    double TopoDaLinha(const TItemPronto &ip, size_t i) const
    {
        auto *t = static_cast<TRelTexto *>(ip.Item);
        const double lh = FItens.at(ip.Item).Metrica->AlturaLinha();
        const double lCaixa = ip.Altura - 2 * t->Margem();
        const double lConteudo = ip.Linhas.size() * lh;
        // Must place the lines as TextoEm does in an uncut box, alignment included, or a cut would
        // fall through the middle of a line.
        double lTopo = t->Y() + ip.Dy + t->Margem();
        if (t->AlinhamentoVertical() == TRelAlinhamentoVertical::Centro)
            lTopo += (lCaixa - lConteudo) / 2;
        else if (t->AlinhamentoVertical() == TRelAlinhamentoVertical::Base)
            lTopo += lCaixa - lConteudo;
        return lTopo + i * lh;
    }

    // Where a page ends a band that goes on: at pAte, or higher, so that no item
    // and no line of text is cut in two (unless one is taller than the room itself).
    double Corte(const TBandaPronta &p, double pDe, double pAte) const
    {
        // Raising the cut may make it cross something else, so the search repeats until nothing
        // moves it. With a cut at 100, a line from 97 to 102 raises it to 97, and an image from 90
        // to 98 then raises it to 90. It ends because each change lowers the value. What starts at
        // or above pDe cannot move it.
        double lAte = pAte;
        for (bool lMudou = true; lMudou;) {
            lMudou = false;
            auto lBaixar = [&](double pTopo, double pBase) {
                if (pTopo > pDe + kFolga && pTopo < lAte - kFolga && pBase > lAte + kFolga) {
                    lAte = pTopo;
                    lMudou = true;
                }
            };
            for (const TItemPronto &ip : p.Itens) {
                if (Esticado(ip)) {
                    const double lh = FItens.at(ip.Item).Metrica->AlturaLinha();
                    for (size_t i = 0; i < ip.Linhas.size(); ++i)
                        lBaixar(TopoDaLinha(ip, i), TopoDaLinha(ip, i) + lh);
                } else {
                    lBaixar(ip.Item->Y() + ip.Dy, ip.Item->Y() + ip.Dy + ip.Altura);
                }
            }
        }
        return lAte;
    }

    // The part of a band between pDe and pAte (band millimetres), with the band's
    // top at y on the page: items that start there, and the lines of stretched
    // texts that fall there.
    void EmitirFatia(const TBandaPronta &p, double x, double y, double pLargura, const QColor &pFundo, double pDe,
                     double pAte)
    {
        if (pFundo.isValid())
            Retangulo(QRectF(x, y + pDe, pLargura, pAte - pDe), QColor(), 0, pFundo);
        // The top edge belongs to the slice and the bottom one does not, so an item that starts
        // right at a cut prints once, on the later page.
        auto lNaFatia = [&](double pTopo) { return pTopo >= pDe - kFolga && pTopo < pAte - kFolga; };
        for (const TItemPronto &ip : p.Itens) {
            if (!Esticado(ip)) {
                if (!lNaFatia(ip.Item->Y() + ip.Dy))
                    continue;
                // An item that cannot be cut prints whole in the slice where it starts, even if it
                // reaches beyond it.
                EmitirItem(ip, x, y);
                continue;
            }
            auto *t = static_cast<TRelTexto *>(ip.Item);
            const double lTopoItem = t->Y() + ip.Dy;
            const double lBaseItem = lTopoItem + ip.Altura;
            // A stretched text is visited for each slice, and those its box does not touch leave
            // it out.
            if (lBaseItem <= pDe + kFolga || lTopoItem >= pAte - kFolga)
                continue;
            // The box's share of this page; its top and bottom edges where they really are.
            const double lDe = std::max(pDe, lTopoItem);
            const double lAte = std::min(pAte, lBaseItem);
            const QRectF lCaixa(x + ip.Dx + t->X(), y + lDe, t->Largura(), lAte - lDe);
            if (t->Fundo().isValid())
                Retangulo(lCaixa, QColor(), 0, t->Fundo());
            const TItemExec &e = FItens[ip.Item];
            const double lh = e.Metrica->AlturaLinha();
            std::vector<TLinhaTexto> lLinhas;
            double lPrimeira = -1;
            for (size_t i = 0; i < ip.Linhas.size(); ++i) {
                const double lTopoLinha = TopoDaLinha(ip, i);
                // A line taller than the room left prints where it starts.
                const bool lCabe = lTopoLinha + lh <= pAte + kFolga || lh > pAte - pDe;
                if (lNaFatia(lTopoLinha) && lCabe) {
                    // The lines of the slice are placed from the first one's own top, where the
                    // vertical alignment is already counted; TextoEm is therefore told to align to
                    // the top and not to drop lines.
                    if (lPrimeira < 0)
                        lPrimeira = lTopoLinha;
                    lLinhas.push_back(ip.Linhas[i]);
                }
            }
            if (!lLinhas.empty()) {
                const QRectF lTexto(x + ip.Dx + t->X() + t->Margem(), y + lPrimeira, t->Largura() - 2 * t->Margem(),
                                    lLinhas.size() * lh);
                TextoEm(lTexto, e.Fonte, *e.Metrica, t->Fonte().Cor, lLinhas, t->Alinhamento(), TRelAlinhamentoVertical::Topo,
                        ip.TotalPaginas, false);
            }
            const quint8 lBordas = t->Bordas();
            const QColor &c = t->CorBorda();
            const double w = t->EspessuraBorda();
            // The top border belongs to the slice where the box begins and the bottom one to where
            // it ends; the sides are drawn on each part.
            if ((lBordas & RelLadoTopo) && lTopoItem >= pDe - kFolga)
                Linha(lCaixa.topLeft(), lCaixa.topRight(), c, w);
            if ((lBordas & RelLadoBase) && lBaseItem <= pAte + kFolga)
                Linha(lCaixa.bottomLeft(), lCaixa.bottomRight(), c, w);
            if (lBordas & RelLadoEsquerda)
                Linha(lCaixa.topLeft(), lCaixa.bottomLeft(), c, w);
            if (lBordas & RelLadoDireita)
                Linha(lCaixa.topRight(), lCaixa.bottomRight(), c, w);
        }
    }

    // A band taller than the room a whole page (or column) gives it: printed in
    // parts, page after page, so no line of a long memo is lost below the page.
    // Answers where the band's top would be on the last page (above the page's
    // top), so that what follows goes below the band's last part.
    double EmitirEmPartes(TCorpoExec &c, const TBandaPronta &p, TRelBanda &b, double x, double pLargura,
                          const QColor &pFundo)
    {
        // lDe is how much of the band has printed. A band of 500 with 200 of room here and 250 on
        // the next page prints 0 to 200, then 200 to 450, then the last 50. If that last page's
        // flow starts at 17, the answer is 17 - 450 = -433, and adding 500 puts what follows at
        // 67.
        double lDe = 0;
        for (;;) {
            VerificarCancelamento();
            const double lEspaco = FLimite - FY;
            if (lDe + lEspaco >= p.Altura - kFolga)
                break;
            double lAte = Corte(p, lDe, lDe + lEspaco);
            if (lAte <= lDe + kFolga)
                lAte = lDe + lEspaco;
            EmitirFatia(p, x, FY - lDe, pLargura, pFundo, lDe, lAte);
            lDe = lAte;
            // The page counts as full even if the cut was raised, so a column footer that follows
            // the detail goes to the bottom.
            FY = FLimite;
            AbrirEspaco();
            x = XDaColuna(x, c);
        }
        const double lTopo = FY - lDe;
        EmitirFatia(p, x, lTopo, pLargura, pFundo, lDe, p.Altura);
        // Once for the whole band, as the slices themselves export nothing.
        Exportar(p, b);
        return lTopo;
    }

    void RestaurarPagina(TCorpoExec &c, const std::vector<TAcumulador> &pAntes)
    {
        // pAntes is a copy of all the slots made before the row was counted; only the page's own
        // are put back, since group and report totals keep the row.
        for (int s : c.Acumuladores)
            if (FAcumuladores[size_t(s)].Reinicio == TRelReinicio::Pagina)
                FAcumuladores[size_t(s)] = pAntes[size_t(s)];
    }

    // The x of a band that flows in down-first columns, after a column change.
    double XDaColuna(double x, TCorpoExec &c)
    {
        Q_UNUSED(c);
        // In these cases a change of page does not change the column, and the band stays at its x.
        if (Colunas() == 1 || Atravessar() || !FFluxoEmColuna)
            return x;
        return Pagina().MargemEsquerda() + Pagina().PosicaoColuna(FColuna) + FDeslocamentoNaColuna;
    }

    // Title, summary and page bands: the whole width, below everything so far.
    void ImprimirLarga(TCorpoExec &c, TRelBanda &b)
    {
        FecharLinha();
        // Below the longest column and not just the last one: with columns ending at 250 and 80,
        // the summary starts at 250.
        FY = std::max(FY, FMaiorY);
        FColuna = 0;
        const bool lAntes = FFluxoEmColuna;
        // Off while the band prints, so that one that does not fit opens a page and not the next
        // column. The earlier state comes back afterwards, as a page may open in the middle of a
        // column's flow.
        FFluxoEmColuna = false;
        ImprimirEm(c, b, Pagina().MargemEsquerda(), LarguraUtil());
        FFluxoEmColuna = lAntes;
    }

    // A band of the body's flow: in a column of the page (or in a sub-report's box).
    void ImprimirNoFluxo(TCorpoExec &c, TRelBanda &b, double x, double pLargura, bool pDetalhe, const QColor &pFundo,
                         const std::vector<TAcumulador> *pAntesDaLinha)
    {
        // Only the report's own body uses the page's columns; a sub-report keeps to the box it was
        // given.
        const bool lPrincipal = &c == &FPrincipal;
        if (lPrincipal && Atravessar()) {
            // Group bands, and details that hold sub-reports, take the whole width: the row of
            // cells is closed first and they print below it.
            if (!pDetalhe || HaSubrelatorio(b)) {
                FecharLinha();
                ImprimirEm(c, b, x, LarguraUtil(), false, pFundo, pAntesDaLinha);
                return;
            }
            ImprimirCelula(c, b, pFundo, pAntesDaLinha);
            return;
        }
        if (lPrincipal && Colunas() > 1) {
            // Tells AbrirEspaco that the next column will do when the band does not fit. It stays
            // on for the sub-reports the band runs, so their bands move from column to column as
            // well.
            FFluxoEmColuna = true;
            FDeslocamentoNaColuna = 0;
            ImprimirEm(c, b, Pagina().MargemEsquerda() + Pagina().PosicaoColuna(FColuna), Pagina().LarguraDaColuna(),
                       false, pFundo, pAntesDaLinha);
            FFluxoEmColuna = false;
            return;
        }
        ImprimirEm(c, b, x, pLargura, false, pFundo, pAntesDaLinha);
    }

    static bool HaSubrelatorio(TRelBanda &b)
    {
        for (int i = 0; i < b.QuantidadeItens(); ++i)
            if (dynamic_cast<TRelSubRelatorio *>(b.Item(i)))
                return true;
        return false;
    }

    // Across-first columns: a detail is one cell of the row of cells.
    void ImprimirCelula(TCorpoExec &c, TRelBanda &b, const QColor &pFundo, const std::vector<TAcumulador> *pAntesDaLinha)
    {
        if (b.BeforePrint)
            b.BeforePrint(&b);
        if (!b.Visivel())
            return;
        TBandaPronta p = PrepararConteudo(c, b);
        // The height the row of cells would have with this one in it: beside cells of up to 10, a
        // cell of 14 makes it 14.
        const double lAltura = FColuna == 0 ? p.Altura : std::max(FAlturaLinha, p.Altura);
        if (FY + lAltura > FLimite + kFolga && !(FY <= FTopoCorpo + kFolga && FColuna == 0)) {
            FecharLinha();
            if (FY + p.Altura > FLimite + kFolga && !NoTopo()) {
                // As in ImprimirEm, the row leaves the page's totals before the footer prints and
                // enters those of the new page.
                if (pAntesDaLinha)
                    RestaurarPagina(c, *pAntesDaLinha);
                QuebrarPagina();
                if (pAntesDaLinha)
                    AcumularLinha(c, true);
            }
            p = PrepararConteudo(c, b);
        }
        // Worked out after a possible break, which puts the cell back in the first column.
        const double x = Pagina().MargemEsquerda() + Pagina().PosicaoColuna(FColuna);
        Emitir(p, b, x, FY, Pagina().LarguraDaColuna(), pFundo);
        FConteudoNaPagina = true;
        FAlturaLinha = std::max(FAlturaLinha, p.Altura);
        // After the last column FY moves below the tallest cell. Until then the cells share one
        // FY.
        if (++FColuna >= Colunas())
            FecharLinha();
    }

    // A sub-report's detail as one cell of its columns: across the row of cells first,
    // or down a column to the page's end and then the next column.
    void ImprimirCelulaSub(TCorpoExec &c, TRelBanda &b, const TRelSubRelatorio &s, TColunasSub &k,
                           const QColor &pFundo, const std::vector<TAcumulador> *pAntesDaLinha)
    {
        if (b.BeforePrint)
            b.BeforePrint(&b);
        if (!b.Visivel())
            return;
        const auto lNovaPagina = [&] {
            // The footer that closes the page must not count the row that moves on; the new page
            // then counts it.
            if (pAntesDaLinha)
                RestaurarPagina(c, *pAntesDaLinha);
            QuebrarPagina();
            if (pAntesDaLinha)
                AcumularLinha(c, true);
        };
        TBandaPronta p = PrepararConteudo(c, b);
        if (s.OrdemColunas() == TRelOrdemColunas::Atravessar) {
            const double lAltura = std::max(k.AlturaLinha, p.Altura);
            if (FY + lAltura > FLimite + kFolga && !FIniciandoPagina) {
                // The row of cells ends first, so FY stands below it when the room for a new row
                // is judged.
                FecharColunas(s, k);
                if (FY + p.Altura > FLimite + kFolga && !NoTopo())
                    lNovaPagina();
                p = PrepararConteudo(c, b);
            }
            Emitir(p, b, k.X + s.PosicaoColuna(k.Coluna), FY, s.LarguraDaColuna(), pFundo);
            FConteudoNaPagina = true;
            k.AlturaLinha = std::max(k.AlturaLinha, p.Altura);
            if (++k.Coluna >= s.Colunas())
                FecharColunas(s, k);
            return;
        }
        // Negative on the first row and after FecharColunas: the columns start wherever the flow
        // stands now.
        if (k.Topo < 0) {
            k.Topo = k.Base = FY;
            k.Coluna = 0;
        }
        // With two columns from 50 to a limit of 267 and cells of 100, two fit in the first (50
        // and 150). The third would end at 350 and starts the second column at 50, and the fifth
        // needs a page. A cell at its column's top prints even if it is too tall, so each column
        // takes at least one.
        if (FY + p.Altura > FLimite + kFolga && FY > k.Topo + kFolga && !FIniciandoPagina) {
            k.Base = std::max(k.Base, FY);
            if (k.Coluna < s.Colunas() - 1) {
                ++k.Coluna;
                FY = k.Topo;
            } else {
                // FY stands in the last column, which may be the shorter one; the page has to
                // close below the lowest.
                FY = k.Base;
                lNovaPagina();
                k.Coluna = 0;
                k.Topo = k.Base = FY;
            }
            p = PrepararConteudo(c, b);
        }
        Emitir(p, b, k.X + s.PosicaoColuna(k.Coluna), FY, s.LarguraDaColuna(), pFundo);
        FConteudoNaPagina = true;
        FY += p.Altura;
        k.Base = std::max(k.Base, FY);
    }

    // Ends the sub-report's columns under way: what follows goes below the tallest.
    void FecharColunas(const TRelSubRelatorio &s, TColunasSub &k)
    {
        if (s.OrdemColunas() == TRelOrdemColunas::Atravessar) {
            if (k.Coluna > 0 || k.AlturaLinha > 0)
                FY += k.AlturaLinha;
        } else if (k.Topo >= 0) {
            FY = std::max(FY, k.Base);
        }
        // Back to the starting state, so that calling this again with no cell in between adds no
        // height. ExecutarCorpo relies on that, as it closes the columns at several points.
        k.Coluna = 0;
        k.AlturaLinha = 0;
        k.Topo = -1;
        FMaiorY = std::max(FMaiorY, FY);
    }

    // ---- Bodies --------------------------------------------------------------------

    TPontoRetorno Marcar()
    {
        // Takes note of the layout's state before a group that should stay on one page. What is
        // kept here and what Voltar puts back must match field by field: state added to the engine
        // that changes while printing belongs in both.
        TPontoRetorno r;
        r.Paginas = FPendentes.size();
        r.Pagina = FPagina;
        r.Comandos = FPagina->Comandos.size();
        r.NumeroPagina = FNumeroPagina;
        r.Y = FY;
        r.TopoCorpo = FTopoCorpo;
        r.TopoColunas = FTopoColunas;
        r.Limite = FLimite;
        r.MaiorY = FMaiorY;
        r.AlturaLinha = FAlturaLinha;
        r.Coluna = FColuna;
        r.Acumuladores = FAcumuladores;
        r.Exportadas = FDocumento.LinhasExportacao.size();
        r.Repeticoes = FRepeticoes.size();
        r.Conjunto = FConjunto;
        r.Conjuntos = FConjuntos;
        r.NumeroNoConjunto = FNumeroNoConjunto;
        r.Reiniciar = FReiniciar;
        r.ConteudoNaPagina = FConteudoNaPagina;
        r.TituloNaPagina = FTituloNaPagina;
        r.PaginaAposSecao = FPaginaAposSecao;
        r.ExportadasNaPagina = FExportadasNaPagina;
        return r;
    }

    void Voltar(TPontoRetorno &r)
    {
        // Drops the pages finished since the checkpoint, among them the one that was under way
        // then, which becomes the current page again below. The data is not moved back:
        // ExecutarCorpo sets the row itself.
        FPendentes.resize(r.Paginas);
        FPagina = r.Pagina;
        // The pages dropped are freed, and a new one may take a dropped one's address: the
        // font indices cached for it would name fonts the new page does not hold.
        FFontesDaPagina = nullptr;
        // Also takes away the footers drawn when the page was closed.
        FPagina->Comandos.resize(r.Comandos);
        FNumeroPagina = r.NumeroPagina;
        FY = r.Y;
        FTopoCorpo = r.TopoCorpo;
        FTopoColunas = r.TopoColunas;
        FLimite = r.Limite;
        FMaiorY = r.MaiorY;
        FAlturaLinha = r.AlturaLinha;
        FColuna = r.Coluna;
        FAcumuladores = r.Acumuladores;
        FDocumento.LinhasExportacao.resize(r.Exportadas);
        FDocumento.TextosExportacao.resize(r.Exportadas);
        FRepeticoes.resize(r.Repeticoes);
        FConjunto = r.Conjunto;
        FConjuntos = r.Conjuntos;
        FNumeroNoConjunto = r.NumeroNoConjunto;
        FReiniciar = r.Reiniciar;
        FConteudoNaPagina = r.ConteudoNaPagina;
        FTituloNaPagina = r.TituloNaPagina;
        FPaginaAposSecao = r.PaginaAposSecao;
        FExportadasNaPagina = r.ExportadasNaPagina;
    }

    // A section: pages of its own, its page header and footer in place of the report's,
    // and a new page for what follows it.
    void ExecutarSecao(TCorpoExec &c, double x, double pLargura)
    {
        TRelSubRelatorio &s = *c.Subrelatorio;
        if (TRelPipeline *p = c.Pipeline; p && !PipelineDeFora(c)) {
            // The rows of the current master record are selected first. With none, the section
            // returns before it touches a page, and so leaves no blank one.
            p->Posicionar();
            Reposicionar(p);
            if (p->Contagem() == 0)
                return;
        }
        FecharLinha();
        const TSecaoExec lSecao{&c, x, pLargura};
        const TSecaoExec *lAnterior = FSecao;
        std::vector<TRepeticao> lRepeticoes;
        // The headers repeated outside the section have no place on its pages. They are put aside
        // here and come back before the page after the section opens.
        std::swap(lRepeticoes, FRepeticoes);
        const bool lVazia = PaginaVazia(true);
        // Closed while FSecao still has its old value, so that the page gets the report's own
        // footer.
        if (!lVazia)
            FinalizarPagina();
        FSecao = &lSecao;
        // A page laid out again that is already the first of its set opens the section's set.
        if (s.ReiniciaPaginas() && !(lVazia && FNumeroNoConjunto == 1))
            FReiniciar = true;
        // A page nothing has printed on is laid out again with the section's header, which avoids
        // an empty page before it. The title counts as content here, so a page that shows it is
        // kept.
        if (lVazia)
            RecomecarPagina();
        else
            IniciarPagina();
        ExecutarCorpo(c, x, pLargura, false);
        FecharLinha();
        // The section's last page closes before FSecao changes back, for its footer to be the
        // section's.
        FinalizarPagina();
        FSecao = lAnterior;
        std::swap(lRepeticoes, FRepeticoes);
        // The pages after a section that numbered its own do not go on with its numbers.
        if (s.ReiniciaPaginas())
            FReiniciar = true;
        IniciarPagina();
        // Set after IniciarPagina, which clears it. If nothing more prints, Executar drops this
        // page at the end.
        FPaginaAposSecao = true;
    }

    // A sub-report on the pipeline of a body around it (a section on the orders, in the
    // orders' detail) prints that body's current row, not every row again.
    static bool PipelineDeFora(const TCorpoExec &c)
    {
        for (const TCorpoExec *a = c.Pai; a; a = a->Pai)
            if (a->Pipeline == c.Pipeline)
                return true;
        return false;
    }

    // Prints one body from its first row to its summary, and is called again from ImprimirEm for
    // each sub-report. For each row it opens the groups that change, counts the row, prints the
    // detail and closes the groups that end. A group that must stay together can send the loop
    // back to its first row once.
    void ExecutarCorpo(TCorpoExec &c, double x, double pLargura, bool pPrincipal)
    {
        TRelCorpo &lCorpo = *c.Corpo;
        TRelPipeline *p = c.Pipeline;
        if (p && !pPrincipal && PipelineDeFora(c))
            p = nullptr;
        if (p && !pPrincipal) {
            p->Posicionar();
            Reposicionar(p);
        }
        // A body without data counts as one row, so its detail prints once. The report itself with
        // an empty pipeline still prints its title and summary, while a sub-report without rows
        // prints nothing at all.
        const int n = p ? p->Contagem() : 1;
        if (!pPrincipal && n == 0)
            return;
        // After the test for rows: a sub-report that prints nothing keeps the totals of its last
        // run.
        ZerarCorpo(c);
        if (p && n > 0)
            Mover(p, 0);
        const size_t lRepeticoesAntes = FRepeticoes.size();
        const bool lSecao = FSecao && FSecao->Corpo == &c;  // its page header prints at the top of its pages
        TRelSubRelatorio *lSub = c.Subrelatorio;
        const bool lColunas = lSub && lSub->Colunas() > 1;
        TColunasSub k;
        k.X = x;
        if (!pPrincipal) {
            if (TRelBanda *b = lCorpo.Banda(TRelTipoBanda::Titulo))
                ImprimirNoFluxo(c, *b, x, pLargura, false, QColor(), nullptr);
            if (TRelBanda *b = lCorpo.Banda(TRelTipoBanda::CabecalhoPagina); b && !lSecao) {
                ImprimirNoFluxo(c, *b, x, pLargura, false, QColor(), nullptr);
                // Registered after its first print. From then on IniciarPagina prints it at the
                // top of each page the sub-report goes on to.
                FRepeticoes.push_back({&c, b, x, pLargura});
            }
        }
        const int G = lCorpo.QuantidadeGrupos();
        // Each row's group keys, read once: a footer prints with its group's last row
        // still current, so the next row's keys are needed before leaving a row.
        std::vector<std::vector<Variant>> lChaves;
        if (G > 0 && p) {
            lChaves.resize(size_t(n));
            for (int r = 0; r < n; ++r) {
                Mover(p, r);
                for (int g = 0; g < G; ++g)
                    lChaves[size_t(r)].push_back(c.Quebras[size_t(g)]->Avaliar(*this));
            }
            // Reading the keys left the pipeline on its last row, and the loop is to start from
            // the first.
            if (n > 0)
                Mover(p, 0);
        }
        // Answers the outermost group whose key differs, or G when none does. For the keys (A, 1),
        // (A, 2) and (B, 2), rows 0 and 1 differ at level 1, and rows 1 and 2 at level 0, although
        // their second key is equal. Two Nulls count as equal, and Null differs from any value.
        const auto lNivelDiferente = [&](int a, int b) {
            for (int g = 0; g < G; ++g) {
                const Variant &va = lChaves[size_t(a)][size_t(g)];
                const Variant &vb = lChaves[size_t(b)][size_t(g)];
                if (va.IsNull() != vb.IsNull() || (!va.IsNull() && va != vb))
                    return g;
            }
            return G;
        };
        TRelBanda *lDetalhe = lCorpo.Banda(TRelTipoBanda::Detalhe);
        std::vector<std::optional<TPontoRetorno>> lPontos;
        lPontos.resize(size_t(G));
        std::vector<int> lInicioGrupo(size_t(G), 0);
        // Marks a group already sent to a page of its own. One longer than a page breaks there
        // too, and without this it would be sent back forever.
        std::vector<bool> lJaRepetido(size_t(G), false);
        // After a group is sent back, the level to open again. Comparing the rows would answer the
        // outer groups too when they began on the same row, and their headers have already
        // printed.
        int lNivelForcado = -1;
        int r = 0;
        while (r < n) {
            VerificarCancelamento();
            if (p)
                Mover(p, r);
            // The first row opens all the groups; later ones open those from the outermost change
            // inwards, and G opens none.
            int lNivel = r == 0 || !p ? 0 : (G > 0 ? lNivelDiferente(r - 1, r) : G);
            if (lNivelForcado >= 0) {
                lNivel = lNivelForcado;
                lNivelForcado = -1;
            }
            if (lColunas && lNivel < G)
                FecharColunas(*lSub, k);
            for (int g = lNivel; g < G; ++g) {
                TRelGrupo &lGrupo = lCorpo.Grupo(g);
                if (lGrupo.ReiniciaPaginas())
                    ReiniciarPaginas();
                else if (lGrupo.NovaPagina() && !NoTopo() && !(r == 0 && pPrincipal && FNumeroPagina == 1 && NoTopo()))
                    QuebrarPagina();
                lInicioGrupo[size_t(g)] = r;
                // The checkpoint comes before the header, which belongs to the group. At the top
                // of a page there is none, since a new page would offer no more room.
                if (lGrupo.ManterJunto() && !lJaRepetido[size_t(g)] && !NoTopo()) {
                    lPontos[size_t(g)] = Marcar();
                    // Only how many entries there are matters, not their value: pages wait while
                    // there is one.
                    FPontos.push_back(1);
                } else {
                    lPontos[size_t(g)].reset();
                }
                // Before the header prints, so that its totals do not carry those of the previous
                // group.
                ZerarGrupo(c, g);
                ImprimirNoFluxo(c, lGrupo.Cabecalho(), x, pLargura, false, QColor(), nullptr);
                // Added after the header has printed: had the header itself moved to a new page,
                // that page would otherwise show it twice.
                if (lGrupo.RepetirCabecalho())
                    FRepeticoes.push_back({&c, &lGrupo.Cabecalho(), x, pLargura});
            }
            // The row.
            const std::vector<TAcumulador> lAntes = FAcumuladores;
            // Counted before the detail prints, so a running total in the detail includes its own
            // row. The copy made just before lets a page break take the row out of the page's
            // totals again.
            AcumularLinha(c, false);
            AcumularLinha(c, true);
            if (lDetalhe) {
                // Rows are counted from 0 within the body and not within the group: 0, 2 and 4
                // take the plain background, 1 and 3 the alternate one when it is set.
                const QColor lFundo = (r % 2 == 0 || !lDetalhe->FundoAlternado().isValid()) ? lDetalhe->Fundo()
                                                                                            : lDetalhe->FundoAlternado();
                if (lColunas && !HaSubrelatorio(*lDetalhe)) {
                    ImprimirCelulaSub(c, *lDetalhe, *lSub, k, lFundo, &lAntes);
                } else {
                    // A detail with sub-reports is not a cell: it ends the columns and prints in
                    // the flow below them.
                    if (lColunas)
                        FecharColunas(*lSub, k);
                    ImprimirNoFluxo(c, *lDetalhe, x, pLargura, true, lFundo, &lAntes);
                }
            }
            // Group ends, innermost first.
            const int lFim = r == n - 1 || !p ? 0 : (G > 0 ? lNivelDiferente(r, r + 1) : G);
            if (lColunas && lFim < G)
                FecharColunas(*lSub, k);
            bool lVoltou = false;
            for (int g = G - 1; g >= lFim; --g) {
                TRelGrupo &lGrupo = lCorpo.Grupo(g);
                // Taken off before the footer prints, so that a footer that falls on a new page
                // does not get its group's header above it.
                if (lGrupo.RepetirCabecalho() && !FRepeticoes.empty())
                    FRepeticoes.pop_back();
                ImprimirNoFluxo(c, lGrupo.Rodape(), x, pLargura, false, QColor(), nullptr);
                if (lPontos[size_t(g)]) {
                    // The checkpoint is used up either way and is removed first. The pages held
                    // for it can then go out, unless an outer group still holds them.
                    TPontoRetorno lPonto = std::move(*lPontos[size_t(g)]);
                    lPontos[size_t(g)].reset();
                    FPontos.pop_back();
                    if (FNumeroPagina != lPonto.NumeroPagina) {
                        // The group broke across pages: it starts again on a page of its own.
                        Voltar(lPonto);
                        for (int k = g + 1; k < G; ++k)
                            if (lPontos[size_t(k)]) {
                                lPontos[size_t(k)].reset();
                                FPontos.pop_back();
                            }
                        // Lets the second attempt run over as many pages as it needs.
                        lJaRepetido[size_t(g)] = true;
                        // Columns were closed where the group started.
                        k = TColunasSub();
                        k.X = x;
                        // The page goes back to how it was before the group and is closed with its
                        // footer; the group then begins at the top of the next one.
                        QuebrarPagina();
                        // The rows from the group's first one are printed again; the totals they
                        // had added went away with Voltar.
                        r = lInicioGrupo[size_t(g)];
                        lNivelForcado = g;
                        lVoltou = true;
                        break;
                    }
                    PublicarPendentes(false);
                }
                // The next group of this level has its own chance to be kept together.
                lJaRepetido[size_t(g)] = false;
            }
            if (lVoltou)
                continue;
            ++r;
        }
        if (lColunas)
            FecharColunas(*lSub, k);
        // The sub-report's page header must not appear on the pages that follow it, nor above its
        // summary if that opens a page.
        FRepeticoes.resize(lRepeticoesAntes);
        if (TRelBanda *b = lCorpo.Banda(TRelTipoBanda::Sumario)) {
            // The report's summary takes the page's whole width below the columns, while a
            // sub-report's stays within its box.
            if (pPrincipal)
                ImprimirLarga(c, *b);
            else
                ImprimirNoFluxo(c, *b, x, pLargura, false, QColor(), nullptr);
        }
    }

    TRelatorio &FRelatorio;
    TRelDocumento &FDocumento;
    std::atomic<bool> &FCancelar;
    TDateTime FMomento = 0;

    // In the order they were started, masters before their details; TerminarPipelines goes through
    // it backwards.
    std::vector<TRelPipeline *> FIniciados;
    std::unordered_map<TRelPipeline *, std::vector<TRelPipeline *>> FDetalhes;
    TCorpoExec FPrincipal;
    // Held by pointer so that each body keeps its address, which accumulators and inner bodies
    // refer to.
    std::unordered_map<const TRelSubRelatorio *, std::unique_ptr<TCorpoExec>> FSubcorpos;
    // References to its entries are kept while others are looked up or added; an unordered_map
    // leaves them valid when it grows.
    std::unordered_map<const TRelItem *, TItemExec> FItens;
    std::unordered_map<const TRelItem *, int> FColunaExportada;
    // A slot is an index into this. Slots are added only while preparing, so the copies taken
    // during the run match it index by index.
    std::vector<TAcumulador> FAcumuladores;
    std::unordered_map<QString, TSimbolo> FCacheSimbolos;
    const TRelPaginaGerada *FFontesDaPagina = nullptr;
    std::unordered_map<const TRelMetrica *, int> FIndicesFonte;

    // The page being drawn. It joins FPendentes when it is finished.
    std::shared_ptr<TRelPaginaGerada> FPagina;
    std::vector<std::shared_ptr<TRelPaginaGerada>> FPendentes;
    std::vector<int> FPontos;  // open keep-together checkpoints: pages wait for them
    // A stack: inner headers lie above outer ones, each body cuts it back to the length it found,
    // and new pages print it from the outermost.
    std::vector<TRepeticao> FRepeticoes;
    std::vector<TRelItem *> FRegioes;
    std::unordered_set<const TRelBanda *> FBandasComRegioes;
    const TSecaoExec *FSecao = nullptr;
    int FNumeroPagina = 0;
    // Page-number sets: the set under way, how many were opened, the page's number in its set.
    int FConjunto = 0;
    // Set 0 is open from the start, so the next one to open is 1.
    int FConjuntos = 1;
    int FNumeroNoConjunto = 0;
    bool FReiniciar = false;  // the next page opens a new set
    bool FConteudoNaPagina = false;
    bool FTituloNaPagina = false;
    bool FPaginaAposSecao = false;
    size_t FExportadasNaPagina = 0;
    // Where the next band goes. In a row of cells it stays at the row's top until the row ends.
    double FY = 0;
    // Where the body begins under the headers repeated on this page; NoTopo compares FY with it.
    double FTopoCorpo = 0;
    // Where each of the page's columns begins, right under the column headers.
    double FTopoColunas = 0;
    // The lowest point of the flow, with the margin and the footers already taken off.
    double FLimite = 0;
    // The lowest point reached in any column, which bands of the whole width start below.
    double FMaiorY = 0;
    double FAlturaLinha = 0;
    int FColuna = 0;
    bool FIniciandoPagina = false;
    bool FFluxoEmColuna = false;
    double FDeslocamentoNaColuna = 0;
};

}  // namespace

TRelGerador::TRelGerador(TRelatorio &pRelatorio)
    : FRelatorio(pRelatorio), FDocumento(std::make_shared<TRelDocumento>())
{
    FDocumento->SetTitulo(pRelatorio.Titulo());
}

TRelGerador::~TRelGerador() = default;

void TRelGerador::AbrirDados()
{
    struct TTransacaoPropria {
        std::unique_ptr<TAbsTransactionReadOnly> Transacao;
    };
    // One transaction per connection, so pipelines of the same connection are read within the same
    // one. The key is in capitals, and names that differ only in case share it.
    QHash<QString, TAbsTransaction *> lTransacoes;
    std::vector<std::unique_ptr<TAbsTransactionReadOnly>> lProprias;
    const auto lTransacao = [&](const QString &pConexao) -> TAbsTransaction * {
        // A transaction set on the report serves all the pipelines that ask for one, and none is
        // opened here.
        if (FRelatorio.Transacao())
            return FRelatorio.Transacao();
        const QString lChave = pConexao.toUpper();
        if (TAbsTransaction *t = lTransacoes.value(lChave))
            return t;
        TAbsDataBase *lBase = FRelatorio.Conexao(pConexao);
        lProprias.push_back(std::make_unique<TAbsTransactionReadOnly>(lBase, QStringLiteral("TRelGerador")));
        lProprias.back()->StartTransaction();
        lTransacoes.insert(lChave, lProprias.back().get());
        return lProprias.back().get();
    };
    try {
        for (int i = 0; i < FRelatorio.QuantidadePipelines(); ++i) {
            // Leaves the loop without raising, so the transactions opened so far are ended
            // normally below; Gerar asks the flag again before it lays anything out.
            if (FCancelar.load())
                break;
            TRelPipeline &p = FRelatorio.Pipeline(i);
            const QString lOrigem = QStringLiteral("do pipeline %1").arg(p.Nome());
            if (TAbsQuery *q = p.Query()) {
                // A query that already has a transaction keeps it.
                if (!q->AbsTransaction())
                    q->SetAbsTransaction(lTransacao(p.Conexao()));
                // An open query holds rows read before the block ran, so it is closed to be read
                // again.
                if (q->Active())
                    q->Close();
                // The block runs before the query opens and in the same transaction. The query is
                // also passed as the second source of values, so its own parameters can serve the
                // block.
                ExecutarBlocoAntes(q->SQL().Text(), q->AbsTransaction(), FRelatorio.Parametros(), lOrigem, q, false);
                q->Open();
                CopiarParaTabela(*q, q->AbsTransaction(), p.TabelaPropria());
                q->Close();
            } else if (!p.SQL().trimmed().isEmpty()) {
                TAbsTransaction *t = lTransacao(p.Conexao());
                ExecutarBlocoAntes(p.SQL(), t, FRelatorio.Parametros(), lOrigem, nullptr, true);
                TAbsQuery q(t);
                q.SQL().SetText(p.SQL());
                // Checked before parameters are bound and rows are read, so a stored text refused
                // here by raising is never opened.
                TRelSQLGuardado::ConferirVisao(q, lOrigem);
                AtribuirParametros(q, FRelatorio.Parametros(), lOrigem);
                q.Open();
                CopiarParaTabela(q, t, p.TabelaPropria());
                q.Close();
            }
        }
    } catch (...) {
        // Only the transactions opened here are undone; one that came with the report or with a
        // query is left to its owner.
        for (auto &t : lProprias)
            if (t->InTransaction())
                t->Rollback();
        throw;
    }
    // Read-only: nothing to keep, and the rows are in memory now.
    for (auto &t : lProprias)
        t->Commit();
    FDadosAbertos = true;
}

std::shared_ptr<TRelDocumento> TRelGerador::Gerar()
{
    try {
        // The data may have been opened beforehand by a call to AbrirDados, and is then not read
        // again.
        if (!FDadosAbertos)
            AbrirDados();
        // A cancel during the loading of the data ends here, with a document closed as cancelled
        // and no page laid out.
        if (FCancelar.load()) {
            FDocumento->Concluir(true);
            return FDocumento;
        }
        // The engine and all it compiled live only for this run; the pages stay in the document.
        TMotor lMotor(FRelatorio, *FDocumento, FCancelar);
        lMotor.Executar();
        FDocumento->Concluir(false);
    } catch (const TCancelado &) {
        // A cancel is an outcome and not an error: the caller gets the document with the pages
        // published until then.
        FDocumento->Concluir(true);
    } catch (const Exception &E) {
        // The document is closed with the message before the error goes on, so that whoever holds
        // the document also learns that it ended and why.
        FDocumento->Concluir(false, E.Message());
        throw;
    } catch (const std::exception &E) {
        FDocumento->Concluir(false, QString::fromUtf8(E.what()));
        throw;
    }
    return FDocumento;
}
