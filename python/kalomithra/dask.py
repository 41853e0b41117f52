"""``kalomithra.frame`` over a Dask DataFrame: partition by partition on the workers of the cluster that
the user's ``distributed.Client`` holds, one machine or many."""
import kalomithra


def frame(births, sections=("bodies",), **options):
    """``kalomithra.frame`` of each partition of the Dask DataFrame ``births``, computed on the workers:
    returns a Dask DataFrame whose ``compute()`` equals ``kalomithra.frame`` of the same rows, in their
    order. The options travel to the workers with each task; every worker process needs the package
    (installed, or on its PYTHONPATH) and reads the ephemeris from its own installation, set up once
    when the process first imports the package.

    The preferences are process-wide and a chart holds the GIL while it computes, so a worker gains
    nothing from a second thread: start workers as processes of one thread each (``dask worker
    --nthreads 1 --nworkers N``, ``LocalCluster(n_workers=N, threads_per_worker=1)``). A bad option
    raises ValueError here, before any task runs.
    """
    meta = kalomithra.frame(births._meta, sections, **options)
    return births.map_partitions(kalomithra.frame, sections, **options, meta=meta)
