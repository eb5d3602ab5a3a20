// International setup window: being written.
