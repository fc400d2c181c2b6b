SET TERM ^ ;

/* An item's goods value, quantity times unit value to the cent, halves away from
   zero: the rule the order and invoice items apply in the program. The product of
   the stored values (four and six places) is exact at ten places; rounding it there
   first, not at six, keeps a product such as 1.2349995 at 1.23 as the program
   has it. Beyond the range of ten places the product is taken at four. */
CREATE OR ALTER FUNCTION FN_PRODUTO_VALOR (QUANTIDADE DOUBLE PRECISION, VALOR DOUBLE PRECISION)
RETURNS NUMERIC(18,2)
AS
DECLARE VARIABLE P DOUBLE PRECISION;
BEGIN
    P = COALESCE(QUANTIDADE, 0) * COALESCE(VALOR, 0);
    IF (ABS(P) < 900000000) THEN
        RETURN ROUND(CAST(P AS NUMERIC(18,10)), 2);
    RETURN ROUND(CAST(P AS NUMERIC(18,4)), 2);
END^

/* An order item's VALOR_TOTAL: its goods value, the same column the order entity
   sums into TOTAL_PRODUTO. Discount, surcharge, freight, insurance and the taxes on
   top have their own header totals beside it (SP_PEDIDO_TOTAL); the recalculations
   still pass them. */
CREATE OR ALTER FUNCTION FN_PEDIDO_ITEM_TOTAL (QUANTIDADE DOUBLE PRECISION, VALOR_UNITARIO DOUBLE PRECISION,
    DESCONTO NUMERIC(18,4), ACRESCIMO NUMERIC(18,4), FRETE NUMERIC(18,4), SEGURO NUMERIC(18,4), IPI NUMERIC(18,4),
    ST NUMERIC(18,4), FCP_ST NUMERIC(18,4))
RETURNS NUMERIC(18,2)
AS
BEGIN
    RETURN FN_PRODUTO_VALOR(QUANTIDADE, VALOR_UNITARIO);
END^

/* The order header's totals from its items, as the order entity keeps them while
   the items are typed: each item amount summed into its header total (the goods
   value VALOR_TOTAL into TOTAL_PRODUTO), and TOTAL_PEDIDO the goods plus surcharge,
   less discount, plus IPI, ST, FCP-ST, freight, insurance and the sundry expenses
   typed on the header; from 2027 the tax-reform amounts as well. */
CREATE OR ALTER PROCEDURE SP_PEDIDO_TOTAL (PEDIDO INTEGER)
AS
BEGIN
    MERGE INTO PEDIDO P
    USING (SELECT O.ID, COALESCE(SUM(I.VALOR_TOTAL), 0) PRODUTO, COALESCE(SUM(I.VALOR_ACRESCIMO), 0) ACRESCIMO,
                  COALESCE(SUM(I.VALOR_DESCONTO), 0) DESCONTO, COALESCE(SUM(I.VALOR_IPI), 0) IPI,
                  COALESCE(SUM(I.SUBS_TRIB_BASE), 0) ST_BASE, COALESCE(SUM(I.SUBS_TRIB_VALOR), 0) ST,
                  COALESCE(SUM(I.FCP_ST_BASE), 0) FCP_ST_BASE, COALESCE(SUM(I.FCP_ST_VALOR), 0) FCP_ST,
                  COALESCE(SUM(I.FCP_BASE), 0) FCP_BASE, COALESCE(SUM(I.FCP_VALOR), 0) FCP,
                  COALESCE(SUM(I.VALOR_ICMS), 0) ICMS, COALESCE(SUM(I.FRETE_VALOR), 0) FRETE,
                  COALESCE(SUM(I.VALOR_SUBSIDIO), 0) SUBSIDIO, COALESCE(SUM(I.SEGURO_VALOR), 0) SEGURO,
                  COALESCE(SUM(I.RTC_BASE), 0) RTC_BASE, COALESCE(SUM(I.CBS_VALOR), 0) CBS,
                  COALESCE(SUM(I.IBS_UF_VALOR), 0) IBS_UF, COALESCE(SUM(I.IBS_MUN_VALOR), 0) IBS_MUN,
                  COALESCE(SUM(I.ISEL_VALOR), 0) ISEL
           FROM PEDIDO O LEFT JOIN PEDIDO_ITEM I ON (I.FK_PEDIDO = O.ID)
           WHERE O.ID = :PEDIDO GROUP BY O.ID) T
    ON (P.ID = T.ID)
    WHEN MATCHED THEN UPDATE SET
        P.TOTAL_PRODUTO = T.PRODUTO, P.TOTAL_ACRESCIMO = T.ACRESCIMO, P.TOTAL_DESCONTO = T.DESCONTO,
        P.TOTAL_IPI = T.IPI, P.TOTAL_SUBS_TRIB_BASE = T.ST_BASE, P.TOTAL_SUBS_TRIB_VALOR = T.ST,
        P.TOTAL_FCP_ST_BASE = T.FCP_ST_BASE, P.TOTAL_FCP_ST_VALOR = T.FCP_ST, P.TOTAL_FCP_BASE = T.FCP_BASE,
        P.TOTAL_FCP_VALOR = T.FCP, P.TOTAL_ICMS = T.ICMS, P.TOTAL_FRETE = T.FRETE, P.TOTAL_SUBSIDIO = T.SUBSIDIO,
        P.TOTAL_SEGURO = T.SEGURO, P.TOTAL_RTC_BASE = T.RTC_BASE, P.TOTAL_CBS = T.CBS, P.TOTAL_IBS_UF = T.IBS_UF,
        P.TOTAL_IBS_MUN = T.IBS_MUN, P.TOTAL_ISEL = T.ISEL,
        P.TOTAL_PEDIDO = T.PRODUTO + T.ACRESCIMO - T.DESCONTO + T.IPI + T.ST + T.FCP_ST + T.FRETE + T.SEGURO
                         + COALESCE(P.DISPESAS_DIVERSAS, 0)
                         + IIF(CURRENT_DATE >= DATE '2027-01-01', T.CBS + T.IBS_UF + T.IBS_MUN + T.ISEL, 0);
END^

SET TERM ; ^
